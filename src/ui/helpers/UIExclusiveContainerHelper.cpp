/*
 * Switches a banner object on and off and fills in its message and colours.
 */
#include "ui/helpers/UIExclusiveContainerHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace zemlin {

ENGINE_REGISTER(UIExclusiveContainerHelper);

void UIExclusiveContainerHelper::Describe(TypeBuilder<UIExclusiveContainerHelper>& type) {
    type.Base<Component>()
        .Field("messageLabel", &UIExclusiveContainerHelper::messageLabel)
        .Field("messageBackground", &UIExclusiveContainerHelper::messageBackground);
}

void UIExclusiveContainerHelper::SetupExclusiveMessage(std::string_view message, Color backgroundColor,
                                                       Color textColor) {
    // The banner is switched on even if its label or background is unset; each part is then filled
    // only where present.
    Enable();
    if (messageLabel) {
        messageLabel->SetText(message);
        messageLabel->SetColor(textColor);
    }
    if (messageBackground) {
        messageBackground->SetColor(backgroundColor);
    }
}

void UIExclusiveContainerHelper::Enable() {
    Owner().SetActive(true);
}

// The text and colours are left in place, so a plain Enable afterwards brings back the last
// message.
void UIExclusiveContainerHelper::Disable() {
    Owner().SetActive(false);
}

}  // namespace zemlin
