/*
 * Dresses the buy button from one payload: isComplete picks the check mark or the currency icon
 * and the matching button state, while the text is the caller's. Each part may be left unset in
 * the scene and is then skipped.
 */
#include "ui/menus/store/upgrades/UpgradeButtonHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/Layout.h"

namespace zemlin {

ENGINE_REGISTER(UpgradeButtonHelper);

void UpgradeButtonHelper::Describe(TypeBuilder<UpgradeButtonHelper>& type) {
    type.Base<Component>()
        .Field("_buttonHandler", &UpgradeButtonHelper::_buttonHandler)
        .Field("_buttonLabel", &UpgradeButtonHelper::_buttonLabel)
        .Field("_currencyIcon", &UpgradeButtonHelper::_currencyIcon)
        .Field("_checkMarkIcon", &UpgradeButtonHelper::_checkMarkIcon)
        .Field("_buttonLayout", &UpgradeButtonHelper::_buttonLayout);
}

void UpgradeButtonHelper::Setup(const UpgradeButtonPayload& payload) {
    if (_checkMarkIcon) {
        // Both icons are switched on every call, so a row that is set up again after its last
        // purchase trades the coin for the check mark.
        _checkMarkIcon->Owner().SetActive(payload.isComplete);
    }
    if (_currencyIcon) {
        _currencyIcon->Owner().SetActive(!payload.isComplete);
    }
    if (_buttonHandler) {
        if (payload.isComplete) {
            _buttonHandler->GoToNotAvailableState();
        } else {
            _buttonHandler->GoToNormalState();
        }
    }
    if (_buttonLabel) {
        _buttonLabel->SetColor(Color::WHITE);
        _buttonLabel->SetEffectColor(ColorData::instance()->shadow);
        _buttonLabel->SetText(payload.buttonText);
    }
    if (_buttonLayout) {
        // Comes last, since the new text and the icon switched above change what the layout has to
        // place.
        _buttonLayout->Align();
    }
}

}  // namespace zemlin
