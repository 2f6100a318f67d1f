#pragma once

#include <optional>
#include <string>

#include "ads/AdCacheSlots.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zemlin {

/// The sticker on one menu button that leads the player to something waiting there: a free outfit or board, an award
/// to collect, a limited-time event, the daily gift, a video for keys, a tournament result. Which rule applies is the
/// button's kind, set with the button. It only reads game state, and works its state out again on each trigger.
class BreadCrumbHelper : public Component {
public:
    static void Describe(TypeBuilder<BreadCrumbHelper>& type);

    ENGINE_NESTED_ENUM(BreadCrumbLocations, meButton = 0, shopButton = 1, hoverboardsButton = 2, charactersButton = 3,
                       upgradesFooter = 4, upgradesScroll = 5, earnCoinsFooterButton = 6, earnCoinsVideoButton = 7,
                       mysteryBoxPrizeList = 8, awardsButton = 9, friendsButton = 10, topRunButton = 11, topRunTab = 12,
                       facebookGiftButton = 13);
    ENGINE_NESTED_ENUM(BreadCrumbStates, inactive = 0, giftCharacter = 1, giftBoard = 2, boardEventActive = 3,
                       expiredLimitedCharacter = 4, biggerJackpot = 5, earnKeys = 6, collectAward = 7,
                       expiredLimitedBoard = 8, topRun = 9, characterDay = 10, facebookGift = 11, dailyGift = 15);

    static constexpr float AWARD_SPIN_DEGREES_PER_SECOND = 60;

    void SetupBreadCrumbState();
    bool IsAnyBreadCrumbActive() const { return _currentState != BreadCrumbStates::inactive; }
    static bool ShouldShowBoardsGiftSticker();
    static bool ShouldShowCharactersGiftSticker();
    /// The daily gift waits from the first moment of a new local calendar day after the last one was given.
    static bool IsDailyGiftDue();
    /// Takes an event's marker down once no event runs any more.
    void DisableEventBreadcrumb();
    /// The game-over screen's tab, by its number: the tournament marker shows only on the leaderboard's.
    void SetupBreadCrumbStateGameOverTab(int tab);

    BreadCrumbStates currentState() const { return _currentState; }
    BreadCrumbLocations currentLocation() const { return _currentLocation; }
    void SetCurrentLocation(BreadCrumbLocations location) { _currentLocation = location; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenPaused(bool paused) override;
    void WhenFocused(bool focused) override;
    void EachFrame() override;
    void LateInFrame() override;

    BreadCrumbStates StateForLocation();
    BreadCrumbStates ShopButtonState(bool biggerJackpot);
    BreadCrumbStates EarnCoinsFooterState(const std::optional<std::string>& top) const;
    bool IsWeeklyGiftShown() const;
    BreadCrumbStates TopRunState();
    void EnableBreadCrumbElements();
    void DisableBreadCrumbElements();
    void HideMarker() { DisableBreadCrumbElements(); }
    void OnVideoCached(const AdCacheSlotInfo& slot, bool wasCached);
    void OnVideoFailedToCache(const AdCacheSlotInfo& slot);

    Ref<Sprite> _sticker;
    Ref<Sprite> _stickerShadow;
    Ref<Sprite> _giftIcon;  ///< Without it, the weekly social-network gift is never shown here.
    Ref<Sprite> _earnKeysIcon;
    Ref<Sprite> _eventIcon;
    Ref<Sprite> _awardIcon;
    Ref<Sprite> _topRunIcon;
    Ref<SceneObject> _notification;  ///< The button's other badge, which shows only while this marker does not.
    BreadCrumbStates _currentState = BreadCrumbStates::inactive;
    BreadCrumbLocations _currentLocation = BreadCrumbLocations::meButton;
    bool _isApplicationResuming = false;
    bool _dailyGiftScrolled = false;
    bool _biggerJackpotScrolled = false;
    int _gameOverTab = 0;  ///< As the game-over screen last told: 1 is its leaderboard.
};

}  // namespace zemlin
