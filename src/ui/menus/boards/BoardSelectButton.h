#pragma once

#include "data/catalogues/BoardId.h"
#include "data/catalogues/PurchaseData.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "save/ownership/BoardManager.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Layout;
class LimitedBoardPopup;
class UIButtonOverlayOff;
struct AdCacheSlotInfo;
enum class BoardAbility : int;

/// The one action button of a shown board and, perhaps, one of its custom themes: on the board screen and in the board
/// popups. From what its context shows it offers to buy the board or theme for coins or keys, select the board, switch
/// a theme on or off, try the event's board, watch a video that unlocks it, or view the bundle it is sold in. It also
/// wears the board's corner sticker.
class BoardSelectButton : public Component {
public:
    static void Describe(TypeBuilder<BoardSelectButton>& type);

    ENGINE_NESTED_ENUM(ButtonStates, Buy, Select, Trial, Unselect, LockedTheme, WatchVideo, NoAvailableVideo, View);
    ENGINE_NESTED_ENUM(StickerType, None, Event, Limited, Gift);
    ENGINE_NESTED_ENUM(VideoState, Ready, Failed, Loading);

    /// Once per button; later calls do nothing.
    void InitButton(BoardManager::ScreenContext newContext);
    /// Works out the state again for the board that the context shows.
    void OnChangedCurrentlyShownBoardModel();
    void SetButtonState(ButtonStates state);
    void OnClick();
    void UpdateCurrentThemeIndex();
    void SetCurrentThemeIndex(int index) { _currentThemeIndex = index; }

    // The purchase handler's answers to a purchase that this button started.
    void PurchaseSuccessful(bool isBoardTheme, int themeIndex);
    void PurchaseFailure();

    /// `themeIndex` is the theme's place in the board's list, from 0.
    void ActivateTheme(BoardId boardId, int themeIndex, bool allowSignatureAnimation);
    void DeactivateTheme(BoardId boardId, int themeIndex);

    void UpdateSticker(BoardId boardId, int themeIndex);
    void SetSticker(StickerType type);
    /// For coins or keys at no price; a negative place tests the board itself.
    static bool IsBoardOrThemeFree(BoardId boardId, int themeIndex);

    void OnCachedVideo(const AdCacheSlotInfo& slot, bool wasAlreadyCached);
    void OnFailedToCacheVideo(const AdCacheSlotInfo& slot);
    void OnFinishedWatchingVideo();

    bool CurrentlyShownBoardMatchesTrySpecialPowerBoard() const;
    bool CurrentlyShownBoardMatchesLimitedExpiredBoardEvent() const;
    bool DoesCurrentBoardMatchEvent() const;
    bool CurrentlyShownBoardMatchesBoardBundleEvent() const;

    ButtonStates activeState() const { return _activeState; }
    VideoState currentVideoState() const { return _currentVideoState; }
    StickerType sticker() const { return _sticker; }

    Callback<> onPurchaseSuccessful;  ///< Optional, for the popups.
    Callback<> onPurchaseFailed;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Subscribe(bool subscribe);
    ButtonStates ChooseState() const;
    bool ThemePreviewed() const { return _currentThemeIndex >= 1; }

    // Looks.
    void SetGreenLook();
    void SetBlueSelectedLook();
    void SetBlueUnselectLook();
    void SetLockedBoardLook();
    void SetupBoardPrice();
    void SetupThemePrice();
    void SetupPrice(int price, PurchaseData::UnlockType unlockType);
    void SetupLockedTheme();
    void SetupVideo();

    // Clicks.
    void Buy();
    void Try();
    /// Where `View` leads: a popup that sells the bundle's board.
    void ViewBundleBoard();
    Ref<LimitedBoardPopup> OwnLimitedBoardPopup() const;
    void BoardPurchased();
    void ThemePurchased(int themePosition);

    void SendFlurryLogForBirthdayBoard();

    Ref<SceneObject> _buy;
    Ref<SceneObject> _select;
    Ref<SceneObject> _watchVideo;
    Ref<SceneObject> _trial;
    Ref<SceneObject> _unselect;
    Ref<SceneObject> _lockedThemeContent;
    Ref<SceneObject> _viewContent;
    Ref<Label> _priceLabel;
    Ref<Sprite> _coinSprite;
    Ref<Sprite> _keySprite;
    Ref<Layout> _buyLayout;
    Ref<Label> _labelSelected;
    Ref<Sprite> _videoSprite;
    Ref<Sprite> _loadingSprite;
    Ref<Sprite> _spacingSprite;
    Ref<Label> _watchVideoLabel;
    Ref<Label> _watchVideoSubLabel;
    Ref<Layout> _watchVideoLayout;
    Ref<Layout> _watchVideoLabelLayout;
    Ref<SceneObject> _lockedBoardContent;
    Ref<Label> _progressLabel;
    Ref<Sprite> _tokenSprite;
    Ref<Layout> _lockedBoardLayout;
    Ref<Label> _labelTry;
    Ref<Label> _labelUnselect;
    Ref<Sprite> _lockedKeySprite;
    Ref<Sprite> _lockedCoinSprite;
    Ref<Label> _notAvailableThemeAmount;
    Ref<Label> _notAvailableThemeFeedback;
    Ref<Layout> _themeToplayout;
    Ref<Layout> _themeBottomLayout;
    Ref<Label> _viewLabel;
    Ref<Sprite> _backgroundSticker;
    Ref<Sprite> _eventIcon;
    Ref<Sprite> _giftIcon;
    Ref<Sprite> _limitedIcon;

    BoardManager::ScreenContext _screenContext = BoardManager::ScreenContext::BoardScreen;
    BoardId _boardId = BoardId::normal;
    int _currentThemeIndex = 0;  ///< 0 for the board itself, else the theme's place in the list plus one.
    ButtonStates _activeState = ButtonStates::Select;
    Ref<UIButtonOverlayOff> _uiButtonOverlayOff;
    bool _purchaseInProgress = false;
    bool _hasInited = false;
    bool _shouldShowEventIndicatorsForTryBoardsEvent = false;
    bool _shouldShowExpirationTimeForBoardBundleSale = false;
    VideoState _currentVideoState = VideoState::Ready;
    int _videoCacheRetry = 0;
    bool _didWatchVideo = false;
    bool _shouldLogWatchVideoData = false;
    StickerType _sticker = StickerType::None;
};

}  // namespace zemlin
