#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Fills its object with copies of templates when it starts, so that one panel template can carry varying content.
class UIDynamicContent : public Component {
public:
    static void Describe(TypeBuilder<UIDynamicContent>& type);

    std::vector<Ref<SceneObject>> PanelElements;

private:
    void WhenStarted() override { InitElements(); }
    void InitElements();
};

}  // namespace zemlin
