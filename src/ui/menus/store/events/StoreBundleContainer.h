#pragma once

// The store's wide cell of a duo promotion: two characters with their boards, one title and description for the
// pair, a banner, a countdown and one button. The pieces are the promotion's; the store's payload brings only the look
// and the action. Where an action needs one piece, it takes the first that the player lacks: the characters before the
// boards, each in the promotion's order.

#include <optional>
#include <string>

#include "data/catalogues/PurchaseData.h"
#include "engine/runtime/Event.h"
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
class DuoPromotion;
class FitSpriteToWidget;
class Layout;
class StoreEventContainerPayload;
class UIButtonOverlayOff;
enum class BoardId : int;
enum class CharacterId : int;

class StoreBundleContainer : public Component {
public:
    static void Describe(TypeBuilder<StoreBundleContainer>& type);

    /// Raised once a frame; the store shows the promotion's time left through it.
    Event<StoreBundleContainer&> onContainerUpdate;

    void Setup(Ref<StoreEventContainerPayload> payload);
    void SetTimeRemaining(Duration timeLeft);
    void OnButtonClicked();
    /// Both characters and both boards of the current duo promotion; false without one.
    bool IsBundleContentOwned() const;
    static std::string GetPriceTypeIconName(PurchaseData::UnlockType unlockType);

    Ref<StoreEventContainerPayload> payload() const { return _payload; }
    Ref<DuoPromotion> duoPromotion() const { return _duoPromotion; }
    std::string buttonText() const;

private:
    void EachFrame() override;
    void WhenEnabled() override;

    void ShowBanner();
    void UpdateButton();
    int LookUpPrice();
    void Buy();
    void OpenPopup(const std::string& popupId);
    void RedirectToScreen();
    std::optional<CharacterId> MissingCharacter() const;
    std::optional<BoardId> MissingBoard() const;
    void SetupModel();
    void OnBoardBought(BoardId board);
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
    Ref<Layout> _rightLayout;
    Ref<Sprite> _banner;
    Ref<Label> _bannerLabel;
    Ref<Layout> _bannerLayout;

    Ref<StoreEventContainerPayload> _payload;
    Ref<DuoPromotion> _duoPromotion;
    bool _isBundleOwned = false;
    PurchaseData::UnlockType _priceType = PurchaseData::UnlockType::Redirect;
    Shared<RenderTextureSetupBase> _modelSetup;
};

}  // namespace zemlin
