#include "ui/menus/store/StoreContainerSmall.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace zemlin {

ENGINE_REGISTER(StoreContainerSmall);

void StoreContainerSmall::Describe(TypeBuilder<StoreContainerSmall>& type) {
    type.Base<Component>()
        .Field("_frame", &StoreContainerSmall::_frame)
        .Field("_fill", &StoreContainerSmall::_fill)
        .Field("_icon", &StoreContainerSmall::_icon)
        .Field("_valueLabel", &StoreContainerSmall::_valueLabel)
        .Field("_priceLabel", &StoreContainerSmall::_priceLabel)
        .Field("_adIcon", &StoreContainerSmall::_adIcon)
        .Handler("OnClick", &StoreContainerSmall::OnClick);
}

void StoreContainerSmall::Setup(const StoreContainerSmallPayload& payload) {
    _payload = payload;
    if (_frame) {
        _frame->SetGradient(payload.frameTopColor, payload.frameBottomColor);
    }
    if (_fill) {
        _fill->SetGradient(payload.fillTopColor, payload.fillBottomColor);
    }
    if (_icon) {
        _icon->SetSpriteName(payload.iconName);
    }
    if (_valueLabel) {
        _valueLabel->SetText(payload.valueText);
        _valueLabel->SetColor(payload.valueColor);
        _valueLabel->SetEffectColor(payload.valueEffectColor);
    }
    if (_priceLabel) {
        _priceLabel->SetText(payload.priceText);
    }
    if (_adIcon) {
        _adIcon->SetActive(payload.showAdIcon);
    }
}

void StoreContainerSmall::OnClick() {
    if (_payload.onButtonClicked) {
        _payload.onButtonClicked();
    }
}

}  // namespace zemlin
