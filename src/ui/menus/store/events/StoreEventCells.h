#pragma once

#include <optional>
#include <string>

#include "data/catalogues/PurchaseData.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/time/Duration.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class AlignTimer;
class FitSpriteToWidget;
class CameraSettings;
struct ShopEventContainerCellAppearancePayload;

/// What the store's event and bundle cells share. Each part may be missing from a template.
class StoreEventCells {
public:
    /// The fill gradient, and the title and description in their colours and outlines.
    static void ApplyLook(const ShopEventContainerCellAppearancePayload& look, const Ref<Sprite>& fill,
                          const Ref<Label>& title, const Ref<Label>& description);
    /// "Ends in" over the countdown.
    static void LabelCountdown(const Ref<Label>& timerLabel, const Ref<AlignTimer>& timer);
    /// Once the deal is over, the store rebuilds when it next shows; the cell stays until then.
    static void ShowTimeRemaining(const Ref<AlignTimer>& timer, Duration timeLeft);
    /// The coin or the key beside a price, fitted to its frame; none for a price of any other kind.
    static void ShowPriceIcon(const Ref<Sprite>& icon, const Ref<FitSpriteToWidget>& fitter,
                              std::optional<PurchaseData::UnlockType> priceType);
    static std::string GetPriceTypeIconName(PurchaseData::UnlockType unlockType);
    /// The models stand on the cell's own colours.
    static CameraSettings ClearBackground();
};

}  // namespace zemlin
