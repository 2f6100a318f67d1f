#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

/// A banner with one message on a coloured background, shown over a cell or a button.
class UIExclusiveContainerHelper : public Component {
public:
    static void Describe(TypeBuilder<UIExclusiveContainerHelper>& type);

    void SetupExclusiveMessage(std::string_view message, Color backgroundColor, Color textColor);
    void Enable();
    void Disable();

    Ref<Label> messageLabel;
    Ref<Sprite> messageBackground;
};

}  // namespace zemlin
