#pragma once

// What the store's cells of limited deals share: the look that the store's payload gives them, a picture of the
// models, a countdown, and one button that shows a price or "View" until the player owns what it sells, and a check
// mark after. Each part may be missing from a template.

#include <optional>
#include <string>

#include "data/catalogues/PurchaseData.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/Duration.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/rendertextures/RenderTextureSetupBase.h"

namespace engine {
class Label;
class Sprite;
class TextureWidget;
}  // namespace engine

namespace zemlin {

class AlignTimer;
class CameraSettings;
class FitSpriteToWidget;
class Layout;
class StoreEventContainerPayload;
class UIButtonOverlayOff;
enum class BoardId : int;
enum class CharacterId : int;

class StoreEventCell : public Component {
public:
    static void Describe(TypeBuilder<StoreEventCell>& type);

    /// Once the deal is over, the store rebuilds when it next shows; the cell stays until then.
    void SetTimeRemaining(Duration timeLeft);
    static std::string GetPriceTypeIconName(PurchaseData::UnlockType unlockType);

    Ref<StoreEventContainerPayload> payload() const { return _payload; }
    std::string buttonText() const;
    /// What draws the cell's models into its picture; none before the first set-up.
    const Shared<RenderTextureSetupBase>& modelSetup() const { return _modelSetup; }

protected:
    /// What a catalogue asks for an item.
    struct Price {
        int amount = 0;  ///< In the unit that `unlockType` names.
        PurchaseData::UnlockType unlockType = PurchaseData::UnlockType::Redirect;
    };

    /// Nothing for an item that the catalogue lacks.
    static std::optional<Price> PriceOf(CharacterId character);
    static std::optional<Price> PriceOf(BoardId board);
    /// The models stand on the cell's own colours.
    static CameraSettings ClearBackground();

    /// The payload's fill gradient, and the title and description in their colours and outlines.
    void ApplyLook();
    /// "Ends in" over the countdown.
    void LabelCountdown();
    /// The button that can no longer be pressed, with the check mark.
    void ShowOwned(const std::string& text);
    /// The button that can be pressed, with the coin or the key beside a price of either kind.
    void ShowForSale(const std::string& text, std::optional<PurchaseData::UnlockType> priceType = std::nullopt);
    /// The price as the button's text; 0 where it is unknown.
    void ShowPrice(std::optional<Price> price);
    void DoNothing() {}

    Ref<Sprite> _fill;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<TextureWidget> _modelTexture;
    RenderTextureObject _starObject;
    Ref<UIButtonOverlayOff> _button;
    Ref<Label> _buttonLabel;
    Ref<Sprite> _priceIcon;
    Ref<FitSpriteToWidget> _priceIconFitter;
    Ref<Layout> _buttonLayout;
    Ref<SceneObject> _checkMark;
    Ref<Label> _timerLabel;
    Ref<AlignTimer> _timer;

    Ref<StoreEventContainerPayload> _payload;
    Shared<RenderTextureSetupBase> _modelSetup;

private:
    void ShowButton(bool owned, const std::string& text, std::optional<PurchaseData::UnlockType> priceType);
    void ShowPriceIcon(std::optional<PurchaseData::UnlockType> priceType);
};

}  // namespace zemlin
