/*
 * Keeps a button's normal and pressed colours and paints two sprites with one of them on each
 * press or release, while a tap is passed on through `OnClicked`.
 */
#include "meta/rewards/WelcomeBackRewardButtonManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Sprite.h"

namespace zemlin {

ENGINE_REGISTER(WelcomeBackRewardButtonManager);

void WelcomeBackRewardButtonManager::Describe(TypeBuilder<WelcomeBackRewardButtonManager>& type) {
    type.Base<Component>()
        .Field("_normalColor", &WelcomeBackRewardButtonManager::_normalColor)
        .Field("_pressedColor", &WelcomeBackRewardButtonManager::_pressedColor)
        .Field("_buttonFill", &WelcomeBackRewardButtonManager::_buttonFill)
        .Field("_buttonHighlightFill", &WelcomeBackRewardButtonManager::_buttonHighlightFill);
}

void WelcomeBackRewardButtonManager::SetButtonColors(Color normalColor, Color pressedColor) {
    // Only stored: the sprites keep their present colour until the next press or release.
    _normalColor = normalColor;
    _pressedColor = pressedColor;
}

void WelcomeBackRewardButtonManager::ChangeColor(Color newColor) {
    for (const Ref<Sprite>& fill : {_buttonFill, _buttonHighlightFill}) {
        // Either sprite may be absent from the scene; the other is still painted.
        if (fill) {
            fill->SetColor(newColor);
        }
    }
}

}  // namespace zemlin
