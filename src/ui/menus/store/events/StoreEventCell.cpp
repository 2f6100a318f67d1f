/*
 * Supplies the parts that limited-deal cells have in common: colours, countdown, price lookup and
 * the states of the button. A derived cell stores _payload, then calls ApplyLook and
 * LabelCountdown, and picks ShowOwned, ShowForSale or ShowPrice as ownership changes. Those three
 * all end in ShowButton, which sets icon, check mark, button state and text together, so no part
 * is left over from an earlier state. Widgets are tested before use, because a template may leave
 * them out.
 */
#include "ui/menus/store/events/StoreEventCell.h"

#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/layout/Layout.h"
#include "ui/menus/store/StoreScreen.h"
#include "ui/menus/store/cells/AlignTimer.h"
#include "ui/menus/store/events/ShopEventContainerCellAppearancePayload.h"
#include "ui/menus/store/events/StoreEventContainerPayload.h"
#include "ui/rendertextures/CameraSettings.h"

namespace zemlin {

ENGINE_REGISTER(StoreEventCell);

void StoreEventCell::Describe(TypeBuilder<StoreEventCell>& type) {
    // Marked abstract because it is a base for concrete cells. _payload and _modelSetup are not
    // listed: they are set by code at run time, not by the template.
    type.Base<Component>()
        .Abstract()
        .Field("_fill", &StoreEventCell::_fill)
        .Field("_title", &StoreEventCell::_title)
        .Field("_description", &StoreEventCell::_description)
        .Field("_modelTexture", &StoreEventCell::_modelTexture)
        .Field("_starObject", &StoreEventCell::_starObject)
        .Field("_button", &StoreEventCell::_button)
        .Field("_buttonLabel", &StoreEventCell::_buttonLabel)
        .Field("_priceIcon", &StoreEventCell::_priceIcon)
        .Field("_priceIconFitter", &StoreEventCell::_priceIconFitter)
        .Field("_buttonLayout", &StoreEventCell::_buttonLayout)
        .Field("_checkMark", &StoreEventCell::_checkMark)
        .Field("_timerLabel", &StoreEventCell::_timerLabel)
        .Field("_timer", &StoreEventCell::_timer);
}

void StoreEventCell::SetTimeRemaining(Duration timeLeft) {
    // Zero counts as over, just as a negative time does. The timer below is still given the value,
    // so the countdown shows the end while the cell remains.
    if (timeLeft <= Duration()) {
        StoreScreen::RefreshOnNextShow();
    }
    if (_timer) {
        _timer->SetTimeRemaining(timeLeft);
    }
}

std::string StoreEventCell::GetPriceTypeIconName(PurchaseData::UnlockType unlockType) {
    switch (unlockType) {
        case PurchaseData::UnlockType::Coins:
            return "icon_coin_large";
        case PurchaseData::UnlockType::Keys:
            return "icon_key";
        default:
            // The empty name is the sign for "no icon" that ShowPriceIcon tests. It covers kinds
            // such as Redirect.
            return "";
    }
}

std::string StoreEventCell::buttonText() const {
    // Empty when the template has no button label.
    return _buttonLabel ? std::string(_buttonLabel->Text()) : std::string();
}

std::optional<StoreEventCell::Price> StoreEventCell::PriceOf(CharacterId character) {
    const auto model = Characters::characterData().find(character);
    // An item outside the catalogue gives nullopt rather than a price of 0, so callers can tell an
    // unknown price from a free item.
    if (model == Characters::characterData().end()) {
        return std::nullopt;
    }
    return Price{.amount = model->second.Price, .unlockType = model->second.unlockType};
}

std::optional<StoreEventCell::Price> StoreEventCell::PriceOf(BoardId board) {
    const auto entry = Boards::boardData().find(board);
    if (entry == Boards::boardData().end()) {
        return std::nullopt;
    }
    return Price{.amount = entry->second.price, .unlockType = entry->second.unlockType};
}

CameraSettings StoreEventCell::ClearBackground() {
    CameraSettings clear;
    // White with an alpha of 0: the picture's background is fully transparent and the fill
    // gradient shows behind the models.
    clear.backgroundColor = {1, 1, 1, 0};
    return clear;
}

void StoreEventCell::ApplyLook() {
    // Without a payload or a look, the template's own colours stay as they are.
    if (!_payload || !_payload->cellAppearancePayload) {
        return;
    }
    const ShopEventContainerCellAppearancePayload& look = *_payload->cellAppearancePayload;
    if (_fill) {
        _fill->SetGradient(look.fillTopColor, look.fillBottomColor);
    }
    if (_title) {
        _title->SetColor(look.titleColor);
        _title->SetEffectColor(look.titleEffectColor);
    }
    if (_description) {
        _description->SetColor(look.subtitleColor);
        _description->SetEffectColor(look.subtitleEffectColor);
    }
}

void StoreEventCell::LabelCountdown() {
    if (_timerLabel) {
        _timerLabel->SetText(Strings::Get("TIMER_ENDS_IN"));
    }
    if (_timer) {
        _timer->SetTimerColor(ColorData::instance()->mahogany);
    }
}

void StoreEventCell::ShowOwned(const std::string& text) {
    // Passing no price type also hides a coin or key left from when the item was for sale.
    ShowButton(true, text, std::nullopt);
}

void StoreEventCell::ShowForSale(const std::string& text, std::optional<PurchaseData::UnlockType> priceType) {
    ShowButton(false, text, priceType);
}

void StoreEventCell::ShowPrice(std::optional<Price> price) {
    // A price of 500 in keys gives the text "500" with icon_key; an unknown price gives "0" with
    // no icon. A known price of another kind shows its amount without an icon.
    if (price) {
        ShowForSale(std::to_string(price->amount), price->unlockType);
    } else {
        ShowForSale("0");
    }
}

void StoreEventCell::ShowButton(bool owned, const std::string& text,
                                std::optional<PurchaseData::UnlockType> priceType) {
    // The order matters at the end: the icon's visibility and the text are settled before the
    // layout is aligned, or it would be spaced for the previous content.
    ShowPriceIcon(priceType);
    if (_checkMark) {
        _checkMark->SetActive(owned);
    }
    if (_button) {
        if (owned) {
            _button->GoToNotAvailableState();
        } else {
            _button->GoToNormalState();
        }
    }
    if (_buttonLabel) {
        _buttonLabel->SetText(text);
    }
    if (_buttonLayout) {
        _buttonLayout->Align(true);
    }
}

// The coin or the key, fitted to its frame; none for a price of any other kind.
void StoreEventCell::ShowPriceIcon(std::optional<PurchaseData::UnlockType> priceType) {
    const std::string name = priceType ? GetPriceTypeIconName(*priceType) : std::string();
    // Needs both a widget and a name, so a template without the icon hides the fitter's object as
    // well.
    const bool shown = _priceIcon && !name.empty();
    if (_priceIconFitter) {
        _priceIconFitter->Owner().SetActive(shown);
    }
    // Both objects are switched before the early return, so an icon from an earlier price is
    // hidden too.
    if (_priceIcon) {
        _priceIcon->Owner().SetActive(shown);
    }
    if (!shown) {
        return;
    }
    // The sprite is named before FitNow, so that the fit is made for the new icon and not the one
    // before. _priceIcon needs no test here, as shown implies it.
    _priceIcon->SetSpriteName(name);
    if (_priceIconFitter) {
        _priceIconFitter->FitNow();
    }
}

}  // namespace zemlin
