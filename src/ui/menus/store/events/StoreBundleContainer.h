#pragma once

// The store's wide cell of a duo promotion: two characters with their boards, one title and description for the
// pair, a banner, a countdown and one button. The pieces are the promotion's; the store's payload brings only the look
// and the action. Where an action needs one piece, it takes the first that the player lacks: the characters before the
// boards, each in the promotion's order.

#include <optional>
#include <string>

#include "engine/runtime/Event.h"
#include "ui/menus/store/events/StoreEventCell.h"

namespace zemlin {

class DuoPromotion;

class StoreBundleContainer : public StoreEventCell {
public:
    static void Describe(TypeBuilder<StoreBundleContainer>& type);

    /// Raised once a frame; the store shows the promotion's time left through it.
    Event<StoreBundleContainer&> onContainerUpdate;

    void Setup(Ref<StoreEventContainerPayload> payload);
    void OnButtonClicked();
    /// Both characters and both boards of the current duo promotion; false without one.
    bool IsBundleContentOwned() const;

    Ref<DuoPromotion> duoPromotion() const { return _duoPromotion; }

private:
    void EachFrame() override;
    void WhenEnabled() override;

    void ShowBanner();
    void UpdateButton();
    std::optional<Price> NextPrice() const;
    void Buy();
    void OpenPopup(const std::string& popupId);
    void RedirectToScreen();
    std::optional<CharacterId> MissingCharacter() const;
    std::optional<BoardId> MissingBoard() const;
    void SetupModel();
    void OnBoardBought(BoardId board);

    Ref<Layout> _rightLayout;
    Ref<Sprite> _banner;
    Ref<Label> _bannerLabel;
    Ref<Layout> _bannerLayout;

    Ref<DuoPromotion> _duoPromotion;
    bool _isBundleOwned = false;
};

}  // namespace zemlin
