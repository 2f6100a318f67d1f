#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Swaps a sprite for its double-size art on a sharp screen, and halves its parent's scale so that it looks the same.
class GenericResolutionSwitchHelper : public Component {
public:
    static void Describe(TypeBuilder<GenericResolutionSwitchHelper>& type);

    void Init();

    std::string highResName;

private:
    void WhenStarted() override;

    bool _inited = false;
};

}  // namespace zemlin
