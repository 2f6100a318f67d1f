/*
 * Offers the colouring, countdown and price icon of a deal cell as static functions that keep no
 * state: the caller passes in its own widgets and the values to show. Null widgets are skipped one
 * by one, so a template may lack any of them. ShowPriceIcon relies on GetPriceTypeIconName
 * returning an empty name for prices without an icon.
 */
#include "ui/menus/store/events/StoreEventCells.h"

#include "data/texts/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/menus/store/StoreScreen.h"
#include "ui/menus/store/cells/AlignTimer.h"
#include "ui/menus/store/events/ShopEventContainerCellAppearancePayload.h"
#include "ui/rendertextures/CameraSettings.h"

namespace zemlin {

// The look is taken by reference, so the caller tests for a payload without one before calling.
void StoreEventCells::ApplyLook(const ShopEventContainerCellAppearancePayload& look, const Ref<Sprite>& fill,
                                const Ref<Label>& title, const Ref<Label>& description) {
    if (fill) {
        fill->SetGradient(look.fillTopColor, look.fillBottomColor);
    }
    if (title) {
        title->SetColor(look.titleColor);
        title->SetEffectColor(look.titleEffectColor);
    }
    if (description) {
        description->SetColor(look.subtitleColor);
        description->SetEffectColor(look.subtitleEffectColor);
    }
}

void StoreEventCells::LabelCountdown(const Ref<Label>& timerLabel, const Ref<AlignTimer>& timer) {
    if (timerLabel) {
        timerLabel->SetText(Strings::Get("TIMER_ENDS_IN"));
    }
    if (timer) {
        timer->SetTimerColor(ColorData::instance()->mahogany);
    }
}

void StoreEventCells::ShowTimeRemaining(const Ref<AlignTimer>& timer, Duration timeLeft) {
    // The store is told even when the template has no timer, so a deal that ends still leads to a
    // rebuild.
    if (timeLeft <= Duration()) {
        StoreScreen::RefreshOnNextShow();
    }
    if (timer) {
        timer->SetTimeRemaining(timeLeft);
    }
}

void StoreEventCells::ShowPriceIcon(const Ref<Sprite>& icon, const Ref<FitSpriteToWidget>& fitter,
                                    std::optional<PurchaseData::UnlockType> priceType) {
    const std::string name = priceType ? GetPriceTypeIconName(*priceType) : std::string();
    // False for no price type, a kind without an icon, or no icon widget; in each case whatever is
    // there gets hidden.
    const bool shown = icon && !name.empty();
    if (fitter) {
        fitter->Owner().SetActive(shown);
    }
    if (icon) {
        icon->Owner().SetActive(shown);
    }
    if (!shown) {
        return;
    }
    // Set before fitting, so that the fitter works on the new sprite.
    icon->SetSpriteName(name);
    if (fitter) {
        fitter->FitNow();
    }
}

std::string StoreEventCells::GetPriceTypeIconName(PurchaseData::UnlockType unlockType) {
    switch (unlockType) {
        case PurchaseData::UnlockType::Coins:
            return "icon_coin_large";
        case PurchaseData::UnlockType::Keys:
            return "icon_key";
        default:
            // Callers read the empty name as "show no icon".
            return "";
    }
}

CameraSettings StoreEventCells::ClearBackground() {
    CameraSettings clear;
    // The alpha of 0 leaves the background transparent, whatever the other channels hold.
    clear.backgroundColor = {1, 1, 1, 0};
    return clear;
}

}  // namespace zemlin
