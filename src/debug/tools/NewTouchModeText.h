#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A label that shows while the continuous touch mode is on.
class NewTouchModeText : public Component {
public:
    static void Describe(TypeBuilder<NewTouchModeText>& type);

    static inline constinit Ref<SceneObject> text;

private:
    void WhenCreated() override;
};

}  // namespace zemlin
