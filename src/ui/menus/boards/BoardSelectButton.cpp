/*
 * Decides what the action button of the shown board offers, draws that offer and carries out the
 * click. OnChangedCurrentlyShownBoardModel is the hub: it reads the shown board again, caches the
 * event flags, then runs ChooseState and SetButtonState, and the subscriptions lead to it except
 * for the two about cached videos. OnClick acts on the state that was drawn last and makes no
 * fresh decision. Purchases are answered later through PurchaseSuccessful or PurchaseFailure,
 * while the cached video events redraw only the video look. InitButton supplies the screen context
 * that the board lookups depend on.
 */
#include "ui/menus/boards/BoardSelectButton.h"

#include <string>

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "analytics/Flurry.h"
#include "data/catalogues/Boards.h"
#include "data/colors/GlobalColors.h"
#include "data/colors/GlobalColorsGenerated.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/frames/Timer.h"
#include "foundation/text/StringExtensions.h"
#include "meta/events/IEventManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/events/promotions/BoardBundlePromotion.h"
#include "meta/events/promotions/PromotionManager.h"
#include "meta/hunts/WeeklyHuntManager.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "save/facades/EventsSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/purchase/PurchaseHandler.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/helpers/IfSet.h"
#include "ui/helpers/SetSubscribed.h"
#include "ui/layout/Layout.h"
#include "ui/menus/boards/BoardScreenManager.h"
#include "ui/menus/store/StoreScreen.h"
#include "ui/menus/store/cells/StoreLists.h"
#include "ui/menus/store/offers/BoardBundlePopupManager.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/LimitedBoardPopupManager.h"
#include "ui/popups/limited/LimitedBoardPopup.h"

namespace zemlin {

ENGINE_REGISTER(BoardSelectButton);

namespace {

using UnlockType = PurchaseData::UnlockType;
using ButtonType = UIButtonOverlayOff::ButtonType;
using Context = BoardManager::ScreenContext;

// Local places of the sticker's background, applied only when the sticker is the limited one.
constexpr Vec3 LIMITED_STICKER_POSITION{68, -30, 0};
constexpr Vec3 BIRTHDAY_BOARD_STICKER_POSITION{-69, -30, 0};
constexpr float BIRTHDAY_BOARD_STICKER_ANGLE = 30;  ///< Degrees about z.

// Looks the board up with at() and no test for a missing entry, so the shown board has to be in
// the catalogue.
const Boards::Board& Entry(BoardId board) {
    return Boards::boardData().at(board);
}

// Takes a zero-based position in the board's theme list and gives null for a board without themes
// or a position outside the list. Callers holding a preview index pass it minus one, so preview 0,
// the board's own look, becomes -1 and finds nothing.
const HoverboardThemes::HoverboardTheme* ThemeAt(BoardId board, int position) {
    const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(board);
    // std::ssize keeps the comparison signed, so a negative position is not turned into a huge
    // unsigned one.
    if (!themes || position < 0 || position >= std::ssize(*themes)) {
        return nullptr;
    }
    return &(*themes)[static_cast<std::size_t>(position)];
}

bool PopupShowing() {
    return Navigation::IsShowingPopup();
}

void ShowUnlockAnimation(BoardId board, BoardAbility power) {
    Navigation::ShowUnlockAnimationForHoverboard(board, power);
}

// Raises only the first character and leaves the rest as it is, so "star" becomes "Star". An empty
// text comes back empty.
std::string Capitalised(std::string text) {
    if (!text.empty()) {
        text = Text::ToUpper(text.substr(0, 1)) + text.substr(1);
    }
    return text;
}

}  // namespace

// The quoted names are what the type builder knows these fields and the click handler by. They are
// separate from the C++ names, so renaming a member does not rename its entry.
void BoardSelectButton::Describe(TypeBuilder<BoardSelectButton>& type) {
    type.Base<Component>()
        .Field("_buy", &BoardSelectButton::_buy)
        .Field("_select", &BoardSelectButton::_select)
        .Field("_watchVideo", &BoardSelectButton::_watchVideo)
        .Field("_trial", &BoardSelectButton::_trial)
        .Field("_unselect", &BoardSelectButton::_unselect)
        .Field("_lockedThemeContent", &BoardSelectButton::_lockedThemeContent)
        .Field("_viewContent", &BoardSelectButton::_viewContent)
        .Field("_priceLabel", &BoardSelectButton::_priceLabel)
        .Field("_coinSprite", &BoardSelectButton::_coinSprite)
        .Field("_keySprite", &BoardSelectButton::_keySprite)
        .Field("_buyLayout", &BoardSelectButton::_buyLayout)
        .Field("_labelSelected", &BoardSelectButton::_labelSelected)
        .Field("_videoSprite", &BoardSelectButton::_videoSprite)
        .Field("_loadingSprite", &BoardSelectButton::_loadingSprite)
        .Field("_spacingSprite", &BoardSelectButton::_spacingSprite)
        .Field("_watchVideoLabel", &BoardSelectButton::_watchVideoLabel)
        .Field("_watchVideoSubLabel", &BoardSelectButton::_watchVideoSubLabel)
        .Field("_watchVideoLayout", &BoardSelectButton::_watchVideoLayout)
        .Field("_watchVideoLabelLayout", &BoardSelectButton::_watchVideoLabelLayout)
        .Field("_lockedBoardContent", &BoardSelectButton::_lockedBoardContent)
        .Field("_progressLabel", &BoardSelectButton::_progressLabel)
        .Field("_tokenSprite", &BoardSelectButton::_tokenSprite)
        .Field("_lockedBoardLayout", &BoardSelectButton::_lockedBoardLayout)
        .Field("_labelTry", &BoardSelectButton::_labelTry)
        .Field("_labelUnselect", &BoardSelectButton::_labelUnselect)
        .Field("_lockedKeySprite", &BoardSelectButton::_lockedKeySprite)
        .Field("_lockedCoinSprite", &BoardSelectButton::_lockedCoinSprite)
        .Field("_notAvailableThemeAmount", &BoardSelectButton::_notAvailableThemeAmount)
        .Field("_notAvailableThemeFeedback", &BoardSelectButton::_notAvailableThemeFeedback)
        .Field("_themeToplayout", &BoardSelectButton::_themeToplayout)
        .Field("_themeBottomLayout", &BoardSelectButton::_themeBottomLayout)
        .Field("_viewLabel", &BoardSelectButton::_viewLabel)
        .Field("_backgroundSticker", &BoardSelectButton::_backgroundSticker)
        .Field("_eventIcon", &BoardSelectButton::_eventIcon)
        .Field("_giftIcon", &BoardSelectButton::_giftIcon)
        .Field("_limitedIcon", &BoardSelectButton::_limitedIcon)
        .Handler("OnClick", &BoardSelectButton::OnClick);
}

// Works once: later calls return before the context is touched, so a button keeps the first
// context it was given.
void BoardSelectButton::InitButton(BoardManager::ScreenContext newContext) {
    if (_hasInited) {
        return;
    }
    _screenContext = newContext;
    // Fetched before the first refresh, because the looks set the button's type and state through
    // it and skip that step while it is null.
    _uiButtonOverlayOff = Owner().Get<UIButtonOverlayOff>();
    OnChangedCurrentlyShownBoardModel();
    _hasInited = true;
}

// Copies the previewed theme but draws nothing; the button changes only with the next refresh.
// Index 0 is the board's own look and index n the theme at position n - 1.
void BoardSelectButton::UpdateCurrentThemeIndex() {
    _currentThemeIndex = BoardManager::GetCurrentlyShownHoverboardTheme(_screenContext);
}

// Deciding.

bool BoardSelectButton::CurrentlyShownBoardMatchesTrySpecialPowerBoard() const {
    // Tests the cached _boardId, while the two checks that follow ask BoardManager for the shown
    // board. A refresh therefore has to store the id before it calls this.
    return BoardManager::IsBoardTrySpecialPowerBoard(_boardId);
}

bool BoardSelectButton::CurrentlyShownBoardMatchesLimitedExpiredBoardEvent() const {
    return BoardManager::IsBoardEventLimitedExpiredBoard(BoardManager::GetCurrentlyShownBoard(_screenContext));
}

bool BoardSelectButton::DoesCurrentBoardMatchEvent() const {
    return CurrentlyShownBoardMatchesTrySpecialPowerBoard() || CurrentlyShownBoardMatchesLimitedExpiredBoardEvent();
}

// TryGetCurrentPromotion fills the bundle through its argument, so the order of the tests matters:
// the bundle is dereferenced only after that call has succeeded.
bool BoardSelectButton::CurrentlyShownBoardMatchesBoardBundleEvent() const {
    Ref<BoardBundlePromotion> bundle;
    return PromotionManager::Instance().TryGetCurrentPromotion(bundle) && bundle->IsActive() &&
           bundle->BoardId() == BoardManager::GetCurrentlyShownBoard(_screenContext);
}

// The order of steps matters: the board id is stored before the event flags are worked out from
// it, and the flags are set before ChooseState reads them.
void BoardSelectButton::OnChangedCurrentlyShownBoardModel() {
    const BoardId board = BoardManager::GetCurrentlyShownBoard(_screenContext);
    // Only a change of board drops the theme preview and asks for the texts to go back to the
    // board's own look. A refresh of the same board, after an event or a purchase for instance,
    // keeps the previewed theme.
    if (board != _boardId) {
        _currentThemeIndex = 0;
        BoardScreenManager::Instance().shouldResetThemeSelection = true;
    }
    _boardId = board;
    // Sends the pending video report once the shown board is no longer a video board. Going from
    // one video board to another keeps the report pending and its counts running.
    if (_shouldLogWatchVideoData && Entry(board).unlockType != UnlockType::WatchVideo) {
        SendFlurryLogForBirthdayBoard();
    }
    _shouldShowEventIndicatorsForTryBoardsEvent = CurrentlyShownBoardMatchesTrySpecialPowerBoard();
    _shouldShowExpirationTimeForBoardBundleSale = CurrentlyShownBoardMatchesBoardBundleEvent();
    const ButtonStates state = ChooseState();
    // Marks a report as due; it goes out when a board of another kind is shown or when the button
    // is disabled.
    if (state == ButtonStates::WatchVideo) {
        _shouldLogWatchVideoData = true;
    }
    SetButtonState(state);
}

// The first matching rule wins, and a previewed theme is judged before any rule about the board
// itself.
BoardSelectButton::ButtonStates BoardSelectButton::ChooseState() const {
    const Boards::Board& entry = Entry(_boardId);
    const bool owned = BoardManager::IsBoardOwned(_boardId);
    if (ThemePreviewed()) {
        // The preview index counts from one and theme positions from zero: on an owned board,
        // preview 3 asks about position 2. If that theme is not owned the state is Buy, if it is
        // owned and active Unselect, and otherwise Select.
        const ThemeIdentifier theme = HoverboardThemes::GetThemeIdentifier(_boardId, _currentThemeIndex - 1);
        if (owned) {
            if (!BoardManager::IsThemeOwned(_boardId, theme)) {
                return ButtonStates::Buy;
            }
            return BoardManager::IsThemeActive(_boardId, theme) ? ButtonStates::Unselect : ButtonStates::Select;
        }
        // A theme cannot be bought before its board. A bundle board leads on to where the board is
        // sold; for others the price is shown locked.
        return entry.isPartOfBundle ? ButtonStates::View : ButtonStates::LockedTheme;
    }
    // Weekly hunt boards get Select even while not owned; SetButtonState then gives them the
    // locked look with the hunt's progress.
    if (entry.unlockType == UnlockType::AlwaysUnlocked || owned || entry.unlockType == UnlockType::WeeklyHunt) {
        return ButtonStates::Select;
    }
    // While a popup shows, a bundle board falls through to the rules below, so that the popup's
    // own button can sell the board instead of opening another view of it.
    if (entry.isPartOfBundle && !PopupShowing()) {
        return ButtonStates::View;
    }
    // Tested before the video and price rules, so the event's board is offered for trial whatever
    // its usual way of unlocking.
    if (_shouldShowEventIndicatorsForTryBoardsEvent) {
        return ButtonStates::Trial;
    }
    if (entry.unlockType == UnlockType::WatchVideo) {
        return ButtonStates::WatchVideo;
    }
    return ButtonStates::Buy;
}

// Stores the state for OnClick, then shows the content that belongs to it and hides the others.
// NoAvailableVideo matches none of them, so it leaves all of them hidden.
void BoardSelectButton::SetButtonState(ButtonStates state) {
    _activeState = state;
    SetShown(_buy, state == ButtonStates::Buy);
    SetShown(_select, state == ButtonStates::Select);
    SetShown(_trial, state == ButtonStates::Trial);
    SetShown(_unselect, state == ButtonStates::Unselect);
    SetShown(_lockedThemeContent, state == ButtonStates::LockedTheme);
    SetShown(_watchVideo, state == ButtonStates::WatchVideo);
    SetShown(_viewContent, state == ButtonStates::View);
    switch (state) {
        case ButtonStates::Buy:
            ThemePreviewed() ? SetupThemePrice() : SetupBoardPrice();
            break;
        case ButtonStates::Select: {
            const bool owned = BoardManager::IsBoardOwned(_boardId);
            // A previewed theme comes first, because the Select state then concerns the theme,
            // even if its board is already the current one.
            if (ThemePreviewed()) {
                SetGreenLook();
            } else if (_boardId == PlayerSave::currentBoardId()) {
                SetBlueSelectedLook();
            } else if (owned || Entry(_boardId).unlockType == UnlockType::AlwaysUnlocked) {
                SetGreenLook();
            } else {
                // Of the boards that ChooseState sends to Select, only a weekly hunt board not yet
                // owned is left here.
                SetLockedBoardLook();
            }
            break;
        }
        case ButtonStates::Trial:
            // The look is green while the event is untried, and also when its board is not the
            // current one. A player who tried the board and then switched to another sees the
            // offer again; with the event board in use the look is blue.
            if (!ZTEventsManagerController::instance().HasTheCurrentEventBeenTried() ||
                (_shouldShowEventIndicatorsForTryBoardsEvent && _boardId != PlayerSave::currentBoardId())) {
                SetGreenLook();
            } else {
                SetBlueSelectedLook();
            }
            SetShown(_coinSprite, false);
            SetShown(_keySprite, false);
            break;
        case ButtonStates::Unselect:
            SetBlueUnselectLook();
            break;
        case ButtonStates::LockedTheme:
            SetupLockedTheme();
            break;
        case ButtonStates::WatchVideo:
            SetupVideo();
            break;
        case ButtonStates::NoAvailableVideo:
            break;
        case ButtonStates::View:
            SetGreenLook();
            SetText(_viewLabel, Strings::Get("STORE_EVENT_CELL_BUTTON_VIEW"));
            break;
    }
}

// Looks.

void BoardSelectButton::SetGreenLook() {
    // One button serves many boards in turn, so each look has to undo what an earlier one left.
    // This content is switched on by SetLockedBoardLook.
    SetShown(_lockedBoardContent, false);
    if (_uiButtonOverlayOff) {
        _uiButtonOverlayOff->SetButtonType(ButtonType::Primary);
        _uiButtonOverlayOff->GoToNormalState();
    }
    // The theme's text wins over the event's, so previewing a theme of an owned event board reads
    // as selecting the theme.
    if (ThemePreviewed()) {
        SetText(_labelSelected, Strings::Get("HOVERBOARD_THEME_SELECT_BUTTON_TEXT"));
        // SetLockedBoardLook and SetupLockedTheme hide this label, so it has to be shown again
        // here.
        SetShown(_labelSelected, true);
    } else if (_shouldShowEventIndicatorsForTryBoardsEvent) {
        SetText(_labelTry, Strings::Get("SELECT_BUTTON_TRY_FOR_FREE"));
    } else {
        SetText(_labelSelected, Strings::Get("SELECT_BUTTON_SELECT"));
        SetShown(_labelSelected, true);
    }
}

// Marks the board in use: the overlay goes to its selected state, where the unselect look with the
// same button type stays in the normal one.
void BoardSelectButton::SetBlueSelectedLook() {
    SetShown(_lockedBoardContent, false);
    if (_uiButtonOverlayOff) {
        _uiButtonOverlayOff->SetButtonType(ButtonType::Tertiary);
        _uiButtonOverlayOff->GoToSelectedState();
    }
    if (_shouldShowEventIndicatorsForTryBoardsEvent) {
        SetText(_labelTry, Strings::Get("SELECT_BUTTON_SELECTED"));
    } else {
        SetText(_labelSelected, Strings::Get("SELECT_BUTTON_SELECTED"));
        SetShown(_labelSelected, true);
    }
}

// Keeps the overlay in its normal state because a click still does something. SetupVideo borrows
// this look for a failed video, where a click starts a retry.
void BoardSelectButton::SetBlueUnselectLook() {
    SetShown(_lockedBoardContent, false);
    if (_uiButtonOverlayOff) {
        _uiButtonOverlayOff->SetButtonType(ButtonType::Tertiary);
        _uiButtonOverlayOff->GoToNormalState();
    }
    SetText(_labelUnselect, Strings::Get("HOVERBOARD_THEME_BUTTON_UNSELECT"));
}

// Serves an unowned weekly hunt board and, through SetupVideo, a video that is still loading.
void BoardSelectButton::SetLockedBoardLook() {
    if (_uiButtonOverlayOff) {
        _uiButtonOverlayOff->SetButtonType(ButtonType::Tertiary);
        _uiButtonOverlayOff->GoToNotAvailableState();
    }
    SetShown(_labelSelected, false);
    const Boards::Board& entry = Entry(_boardId);
    // Progress exists only for hunt boards, so other boards leave the label alone. With 3 of 10
    // items collected it reads "3 / 10".
    if (entry.unlockType == UnlockType::WeeklyHunt) {
        SetText(_progressLabel, Populate("{0} / {1}", WeeklyHuntManager::ItemsCollectedForBoardType(_boardId),
                                         WeeklyHuntManager::ItemsToCollectForBoardType(_boardId)));
    }
    SetShown(_lockedBoardContent, true);
    if (_tokenSprite) {
        _tokenSprite->SetSpriteName(entry.tokenSprite2dName);
        // Comes after the sprite's name is set, because the natural size is that of the sprite now
        // chosen.
        _tokenSprite->UseNaturalSize();
    }
    // Aligned last, once the text and the token have their new sizes; earlier, the layout would be
    // based on the old ones.
    Align(_lockedBoardLayout);
}

// A price of 0 shows the free text and no currency sprite. A price of 500 in coins shows "500"
// with the coin only, and an unlock type other than coins or keys shows the number alone.
void BoardSelectButton::SetupPrice(int price, PurchaseData::UnlockType unlockType) {
    SetGreenLook();
    const bool free = price == 0;
    SetText(_priceLabel, free ? Strings::Get("FREE_WITH_EXCLAMATION") : std::to_string(price));
    SetShown(_coinSprite, !free && unlockType == UnlockType::Coins);
    SetShown(_keySprite, !free && unlockType == UnlockType::Keys);
    Align(_buyLayout);
}

void BoardSelectButton::SetupBoardPrice() {
    const Boards::Board& entry = Entry(_boardId);
    SetupPrice(entry.price, entry.unlockType);
}

void BoardSelectButton::SetupThemePrice() {
    // Preview 0 is the board's own look and has no theme price. From 1 on, preview n is priced
    // from position n - 1, so preview 2 takes the second theme of the list.
    if (!ThemePreviewed()) {
        QuexDebug::LogError("Trying to set up 'buy theme' button while theme index is 0. Aborting.", this);
        return;
    }
    if (const HoverboardThemes::HoverboardTheme* theme = ThemeAt(_boardId, _currentThemeIndex - 1)) {
        SetupPrice(theme->price, theme->unlockType);
    }
}

// Shows what the theme would cost, in a not-available look, together with the name of the board
// that has to be owned first.
void BoardSelectButton::SetupLockedTheme() {
    if (_uiButtonOverlayOff) {
        _uiButtonOverlayOff->SetButtonType(ButtonType::Tertiary);
        _uiButtonOverlayOff->GoToNotAvailableState();
    }
    SetShown(_lockedBoardContent, false);
    SetShown(_labelSelected, false);
    const HoverboardThemes::HoverboardTheme* theme = ThemeAt(_boardId, _currentThemeIndex - 1);
    const int price = theme ? theme->price : 0;
    // The fallback type never shows a sprite: without a theme the price is 0, which hides both the
    // coin and the key.
    const UnlockType unlockType = theme ? theme->unlockType : UnlockType::Coins;
    const bool free = price == 0;
    SetText(_notAvailableThemeAmount, free ? Strings::Get("FREE_WITH_EXCLAMATION") : std::to_string(price));
    SetShown(_lockedCoinSprite, !free && unlockType == UnlockType::Coins);
    SetShown(_lockedKeySprite, !free && unlockType == UnlockType::Keys);
    SetText(_notAvailableThemeFeedback, Text::ToUpper(Strings::Get(Entry(_boardId).name)));
    // Both rows are aligned after their texts and sprites are final, as their widths depend on
    // them.
    Align(_themeToplayout);
    Align(_themeBottomLayout);
}

void BoardSelectButton::SetupVideo() {
    // Every case sets all three sprites and the second label, since the video states can follow
    // one another and nothing else resets them.
    switch (_currentVideoState) {
        case VideoState::Ready:
            SetGreenLook();
            SetShown(_videoSprite, true);
            SetShown(_loadingSprite, false);
            SetShown(_spacingSprite, false);
            SetShown(_watchVideoSubLabel, false);
            SetText(_watchVideoLabel, Strings::Get("GET_NOW"));
            break;
        case VideoState::Failed:
            // Borrowed because it leaves the button pressable, which the offer to try again needs.
            SetBlueUnselectLook();
            SetShown(_videoSprite, false);
            SetShown(_loadingSprite, false);
            SetShown(_spacingSprite, true);
            SetShown(_watchVideoSubLabel, true);
            SetText(_watchVideoSubLabel, Strings::Get("CONNECTION_PROBLEM"));
            SetText(_watchVideoLabel, Strings::Get("BUTTON_TRY_AGAIN"));
            break;
        case VideoState::Loading:
            // Borrowed for its not-available overlay, which fits OnClick: a click during loading
            // does nothing.
            SetLockedBoardLook();
            SetShown(_videoSprite, false);
            SetShown(_loadingSprite, true);
            SetShown(_spacingSprite, false);
            SetShown(_watchVideoSubLabel, false);
            SetText(_watchVideoLabel, Strings::Get("AD_OVERLAY_LOADING"));
            break;
    }
    // The sprites shown and the text lengths differ between the cases, so both layouts are aligned
    // again after each.
    Align(_watchVideoLayout);
    Align(_watchVideoLabelLayout);
}

// Clicks.

void BoardSelectButton::OnClick() {
    // Handled states return from within the switch. Those that break out reach the error log at
    // the end and do nothing else, as with a locked theme.
    switch (_activeState) {
        case ButtonStates::Buy:
            Buy();
            return;
        case ButtonStates::Select:
            if (ThemePreviewed()) {
                // The theme is switched on before its board is selected, so one click on a
                // previewed theme settles both. The signature animation is allowed here because no
                // unlock animation runs.
                ActivateTheme(_boardId, _currentThemeIndex - 1, true);
            }
            BoardManager::SelectCurrentlyShownBoard(_screenContext);
            return;
        case ButtonStates::Trial:
            Try();
            return;
        case ButtonStates::Unselect:
            DeactivateTheme(_boardId, _currentThemeIndex - 1);
            return;
        case ButtonStates::WatchVideo:
            // Only Failed and Ready react; a click while loading passes both tests and is dropped.
            // Each retry is counted for the video report.
            if (_currentVideoState == VideoState::Failed) {
                _currentVideoState = VideoState::Loading;
                SetupVideo();
                ++_videoCacheRetry;
            } else if (_currentVideoState == VideoState::Ready) {
                // The board is unlocked in the callback and not here, so starting the ad alone
                // gives the player nothing.
                AdSystemManager::Show(AdLocations::BOARD_BUTTON_VIDEOS,
                                      {this, &BoardSelectButton::OnFinishedWatchingVideo});
            }
            return;
        case ButtonStates::View:
            ViewBundleBoard();
            return;
        case ButtonStates::LockedTheme:
        case ButtonStates::NoAvailableVideo:
            break;
    }
    QuexDebug::LogError("State " + EnumName(_activeState) + " is not handled", this);
}

void BoardSelectButton::ViewBundleBoard() {
    if (StoreLists::HasPopup(UIScreens::BOARD_BUNDLE_POPUP)) {
        Navigation::PushPopup(UIScreens::BOARD_BUNDLE_POPUP);
        return;
    }
    // The game has no bundle popup, and the store's bundle cell leads back here. The limited board popup sells the
    // board itself: with a popup showing, its button buys where this one views.
    if (_screenContext == BoardManager::ScreenContext::LimitedBoardPopup) {
        // That popup is this button's own, on a theme of the board: the board's own look is where it is sold.
        if (const Ref<LimitedBoardPopup> popup = OwnLimitedBoardPopup()) {
            popup->ShowTheBoardsOwnLook();
        }
        return;
    }
    // Has to come before the push, so that the popup already knows which board to present when it
    // shows.
    LimitedBoardPopupManager::instance().OverrideNextShowingWithBoard(_boardId);
    Navigation::PushPopup(UIScreens::LIMITED_BOARD_POPUP);
}

Ref<LimitedBoardPopup> BoardSelectButton::OwnLimitedBoardPopup() const {
    // The cache may hold no such screen; the result is then null, and the caller tests for that.
    const Ref<SceneObject> popup = Navigation::GetScreenFromCache(UIScreens::LIMITED_BOARD_POPUP);
    return popup ? popup->Get<LimitedBoardPopup>() : Ref<LimitedBoardPopup>();
}

void BoardSelectButton::Buy() {
    // Ignores further clicks while a purchase is open. Both purchase answers clear the flag, so
    // the button stays blocked until one of them arrives.
    if (_purchaseInProgress) {
        return;
    }
    // Set before the handler is called: an answer given during that call then clears it, where
    // setting it afterwards would leave the button blocked.
    _purchaseInProgress = true;
    const Ref<BoardSelectButton> self(this);
    if (ThemePreviewed()) {
        // The handler gets the zero-based theme position, and this button to answer to.
        PurchaseHandler::Instance().PurchaseHoverboardTheme(_boardId, _currentThemeIndex - 1, self);
    } else {
        PurchaseHandler::Instance().PurchaseHoverboard(_boardId, self);
    }
}

void BoardSelectButton::Try() {
    ZTEventsManagerController& events = ZTEventsManagerController::instance();
    const Shared<IEventManager> event = events.GetActiveEventManager(ZTEventType::SpecialPowerBoard);
    // Without an active event nothing has been saved yet, so returning here leaves the player's
    // board and the event data untouched.
    if (!event) {
        return;
    }
    // Must come before the selection below, which changes the current board; saved later, this
    // would record the event's board as the one to go back to.
    PlayerSave::SetPreviousBoardId(PlayerSave::currentBoardId());
    EventsSave::SetShouldRestoreItemAfterEvent(true);
    EventsSave::SetLastEventID(event->GetEventID());
    const std::optional<BoardId> eventBoard = event->GetEventValue<BoardId>();
    // The event may carry no board. The item id and the analytics entry are then skipped, while
    // the trial itself goes on.
    if (eventBoard) {
        EventsSave::SetLastEventItemID(EnumName(*eventBoard));
    }
    OnChangedCurrentlyShownBoardModel();
    BoardManager::SelectCurrentlyShownBoard(_screenContext);
    // The unlock animation and the analytics entry belong to the first try only. Selecting the
    // same event board again later just switches to it.
    if (!events.HasTheCurrentEventBeenTried()) {
        // The current board is read after the selection above, so the animation is for the board
        // being tried and not for the one left behind.
        ShowUnlockAnimation(PlayerSave::currentBoardId(), BoardAbility::None);
        events.CurrentEventHasBeenTriedNow();
        if (eventBoard) {
            Flurry::LogEventWithAParameter("Event Popup was shown", "Id", Text::ToUpper(EnumName(*eventBoard)));
        }
    }
}

// Purchase answers.

void BoardSelectButton::PurchaseSuccessful(bool isBoardTheme, int themeIndex) {
    // Cleared before anything else, so that a listener called below can already start another
    // purchase.
    _purchaseInProgress = false;
    if (isBoardTheme) {
        ThemePurchased(themeIndex);
        StoreScreen::RefreshOnNextShow();
    } else {
        BoardPurchased();
    }
    // Called last, when the new board or theme has been selected and the listener can read the
    // finished state.
    if (onPurchaseSuccessful) {
        onPurchaseSuccessful();
    }
}

void BoardSelectButton::BoardPurchased() {
    BoardManager::SelectCurrentlyShownBoard(_screenContext);
    ShowUnlockAnimation(_boardId, BoardAbility::None);
    Flurry::LogEventWithAParameter("Hoverboard bought", "Id", Capitalised(Strings::Get(Entry(_boardId).name)));
    // An index of -1 asks about the board itself and not one of its themes.
    if (IsBoardOrThemeFree(_boardId, -1)) {
        Flurry::LogEventWithAParameter("Bread crumbs before purchasing the free hoverboard", "Total",
                                       std::to_string(UserSave::numberOfBreadCrumbsShownOnFrontPage()));
    }
}

void BoardSelectButton::ThemePurchased(int themePosition) {
    // A bought theme also puts its board into use, and this happens before the theme is looked up.
    BoardManager::SelectCurrentlyShownBoard(_screenContext);
    const HoverboardThemes::HoverboardTheme* theme = ThemeAt(_boardId, themePosition);
    // Checks that the answered position names a theme the player now owns. If not, no theme is
    // activated, animated or logged.
    if (!theme || !BoardManager::IsThemeOwned(_boardId, theme->identifier)) {
        QuexDebug::LogError("Purchased theme and current theme differ.", this);
        return;
    }
    // The signature animation is withheld because the unlock animation, given the theme's power,
    // follows at once.
    ActivateTheme(_boardId, themePosition, false);
    ShowUnlockAnimation(PlayerSave::currentBoardId(), theme->power);
    Flurry::LogEventWithAParameter("Hoverboard Theme bought", "Id", EnumName(theme->identifier));
}

void BoardSelectButton::PurchaseFailure() {
    _purchaseInProgress = false;
    if (onPurchaseFailed) {
        onPurchaseFailed();
    }
}

// Themes.

void BoardSelectButton::ActivateTheme(BoardId boardId, int themeIndex, bool allowSignatureAnimation) {
    // The index here is a position in the theme list, from 0, and not the preview index that the
    // button keeps.
    const ThemeIdentifier theme = HoverboardThemes::GetThemeIdentifier(boardId, themeIndex);
    // Stored before the refresh below, which reads the active state: for an owned, previewed theme
    // the button then turns from Select to Unselect.
    BoardManager::SetThemeActive(boardId, theme, true);
    Flurry::LogEventWithAParameter("Hoverboard Theme activated", "Id", EnumName(theme));
    OnChangedCurrentlyShownBoardModel();
    const HoverboardThemes::HoverboardTheme* entry = ThemeAt(boardId, themeIndex);
    // The theme's power is passed on only when the animation is allowed and the theme was found;
    // in any other case the listeners get None.
    BoardManager::ChangeThemeActiveState(_screenContext,
                                         allowSignatureAnimation && entry ? entry->power : BoardAbility::None);
}

// The reverse of ActivateTheme, in the same order: the refresh finds the theme inactive and offers
// Select again. No ability is passed, since nothing is being shown off.
void BoardSelectButton::DeactivateTheme(BoardId boardId, int themeIndex) {
    const ThemeIdentifier theme = HoverboardThemes::GetThemeIdentifier(boardId, themeIndex);
    BoardManager::SetThemeActive(boardId, theme, false);
    Flurry::LogEventWithAParameter("Hoverboard Theme deactivated", "Id", EnumName(theme));
    OnChangedCurrentlyShownBoardModel();
    BoardManager::ChangeThemeActiveState(_screenContext, BoardAbility::None);
}

// Stickers.

bool BoardSelectButton::IsBoardOrThemeFree(BoardId boardId, int themeIndex) {
    // A negative index asks about the board, 0 and up about the theme at that position. A position
    // without a theme counts as not free, so it gets no gift sticker.
    int price = 0;
    UnlockType unlockType = UnlockType::AlwaysUnlocked;
    if (themeIndex < 0) {
        const Boards::Board& entry = Entry(boardId);
        price = entry.price;
        unlockType = entry.unlockType;
    } else if (const HoverboardThemes::HoverboardTheme* theme = ThemeAt(boardId, themeIndex)) {
        price = theme->price;
        unlockType = theme->unlockType;
    } else {
        return false;
    }
    return PurchaseData::IsFreeForCoinsOrKeys(unlockType, price);
}

// Takes the preview index, where 0 is the board's own look, so theme lookups subtract one. The
// first matching rule decides: an owned board gets no sticker, and an untried event comes before a
// free price, which comes before a time limit.
void BoardSelectButton::UpdateSticker(BoardId boardId, int themeIndex) {
    const Boards::Board& entry = Entry(boardId);
    const std::optional<BoardId> eventBoard = BoardManager::GetEventBoardType();
    StickerType sticker = StickerType::None;
    if (themeIndex >= 1) {
        const HoverboardThemes::HoverboardTheme* theme = ThemeAt(boardId, themeIndex - 1);
        if (theme && IsBoardOrThemeFree(boardId, themeIndex - 1) &&
            !BoardManager::IsThemeOwned(boardId, theme->identifier)) {
            // A free theme is marked only until the player owns it; afterwards there is nothing
            // left to collect.
            sticker = StickerType::Gift;
        }
    } else if (BoardManager::IsBoardOwned(boardId)) {
        sticker = StickerType::None;
    } else if (eventBoard == boardId && !ZTEventsManagerController::instance().HasTheCurrentEventBeenTried()) {
        sticker = StickerType::Event;
    } else if (IsBoardOrThemeFree(boardId, -1)) {
        sticker = StickerType::Gift;
    } else if (_shouldShowExpirationTimeForBoardBundleSale ||
               (eventBoard != boardId &&
                (entry.hasOnlineTimeLimit || WeeklyHuntManager::IsBoardAwardedInCurrentPeriod(boardId)))) {
        // An empty event board compares unequal to every board, so without an event a time-limited
        // board still gets here. The board of an event already tried does so only through the
        // bundle sale.
        sticker = StickerType::Limited;
    }
    if (sticker == StickerType::Limited && _backgroundSticker) {
        const bool birthday = boardId == BoardId::birthdayBoard01;
        Transform& node = _backgroundSticker->Node();
        node.SetLocalPosition(birthday ? BIRTHDAY_BOARD_STICKER_POSITION : LIMITED_STICKER_POSITION);
        // Place and angle are written for both kinds of board, so the next limited board after the
        // birthday one gets its tilt set back to 0.
        node.SetLocalEuler(Vec3(0, 0, birthday ? BIRTHDAY_BOARD_STICKER_ANGLE : 0));
    }
    SetSticker(sticker);
}

// Shows the background for any sticker but None, and the one icon that matches the type. None
// hides them all.
void BoardSelectButton::SetSticker(StickerType type) {
    _sticker = type;
    SetShown(_backgroundSticker, type != StickerType::None);
    SetShown(_eventIcon, type == StickerType::Event);
    SetShown(_giftIcon, type == StickerType::Gift);
    SetShown(_limitedIcon, type == StickerType::Limited);
    const bool limited = type == StickerType::Limited;
    const Color icon =
        (limited ? GlobalColorsGenerated::DISCOUNT_STICKER_LABEL_COLOR : GlobalColors::GIFT_LABEL_COLOR).ToColor();
    const Color background =
        (limited ? GlobalColorsGenerated::DISCOUNT_STICKER_COLOR : GlobalColors::GIFT_COLOR).ToColor();
    // Goes through pointers to the members, so no references are copied. Hidden icons are tinted
    // too, and an icon that is not set is skipped.
    for (const Ref<Sprite>* sprite : {&_eventIcon, &_giftIcon, &_limitedIcon}) {
        if (*sprite) {
            (*sprite)->SetColor(icon);
        }
    }
    if (_backgroundSticker) {
        _backgroundSticker->SetColor(background);
    }
}

// Videos.

void BoardSelectButton::OnCachedVideo(const AdCacheSlotInfo& /*slot*/, bool /*wasAlreadyCached*/) {
    // Video events arrive whichever board is shown. For a board not unlocked by video they are
    // dropped, since SetupVideo would change the overlay and labels that another state is using.
    if (Entry(_boardId).unlockType != UnlockType::WatchVideo) {
        return;
    }
    _currentVideoState = VideoState::Ready;
    SetupVideo();
}

void BoardSelectButton::OnFailedToCacheVideo(const AdCacheSlotInfo& /*slot*/) {
    if (Entry(_boardId).unlockType != UnlockType::WatchVideo) {
        return;
    }
    // This state is what makes the next click a retry instead of starting an ad.
    _currentVideoState = VideoState::Failed;
    SetupVideo();
}

void BoardSelectButton::OnFinishedWatchingVideo() {
    if (Entry(_boardId).unlockType != UnlockType::WatchVideo) {
        return;
    }
    // Copied because the animation runs a frame later, when the button may already show another
    // board.
    const BoardId board = _boardId;
    // The lambda holds only the copied id and never touches the button. Being put off to the next
    // frame, the animation starts after the unlocking and selecting below.
    Timer::ExecuteNextFrame(Unowned([board] { ShowUnlockAnimation(board, BoardAbility::None); }));
    BoardManager::UnlockBoard(board);
    BoardManager::SelectCurrentlyShownBoard(_screenContext);
    _didWatchVideo = true;
}

// Ends one round of video statistics: the pending flag and both counts are cleared even in a
// context that has no event name and so sends nothing.
void BoardSelectButton::SendFlurryLogForBirthdayBoard() {
    _shouldLogWatchVideoData = false;
    const char* event = _screenContext == Context::BoardScreen           ? "Birthday Board showed on Board screen"
                        : _screenContext == Context::BoardPromotionPopup ? "Birthday Board showed in popup"
                                                                         : nullptr;
    if (event) {
        // The values follow the order of the names, separated by a semicolon: two retries and a
        // watched ad give "2;yes".
        Flurry::LogEventWithSeveralParameters(event, "Number of retries;Did watch ad",
                                              std::to_string(_videoCacheRetry) + ";" + (_didWatchVideo ? "yes" : "no"));
    }
    _didWatchVideo = false;
    _videoCacheRetry = 0;
}

// Subscriptions.

void BoardSelectButton::Subscribe(bool subscribe) {
    // One list serves both directions, so a handler added here is also removed when the button is
    // disabled.
    SetSubscribed(subscribe, ZTEventsManagerController::OnZTEventStartedHandler, this,
                  &BoardSelectButton::OnChangedCurrentlyShownBoardModel);
    SetSubscribed(subscribe, ZTEventsManagerController::OnZTEventFinishedHandler, this,
                  &BoardSelectButton::OnChangedCurrentlyShownBoardModel);
    BoardBundlePopupManager& bundle = BoardBundlePopupManager::instance();
    SetSubscribed(subscribe, bundle.onBoardBundleStartedHandler, this,
                  &BoardSelectButton::OnChangedCurrentlyShownBoardModel);
    SetSubscribed(subscribe, bundle.onBoardBundleExpiredHandler, this,
                  &BoardSelectButton::OnChangedCurrentlyShownBoardModel);
    // Events can start or run out while the application is in the background, so the state is
    // worked out again on return.
    SetSubscribed(subscribe, UIScreenEvents::OnApplicationResumed, this,
                  &BoardSelectButton::OnChangedCurrentlyShownBoardModel);
    SetSubscribed(subscribe, UIModelController::OnChangedCurrentlyShownHoverboard, this,
                  &BoardSelectButton::OnChangedCurrentlyShownBoardModel);
    SetSubscribed(subscribe, AdSystemManager::onCachedVideo, this, &BoardSelectButton::OnCachedVideo);
    SetSubscribed(subscribe, AdSystemManager::onFailedToCacheVideo, this, &BoardSelectButton::OnFailedToCacheVideo);
}

void BoardSelectButton::WhenEnabled() {
    Subscribe(true);
}

void BoardSelectButton::WhenDisabled() {
    // Hiding the button also ends the round, so a report still pending is sent now and does not
    // carry over to the next showing.
    if (_shouldLogWatchVideoData) {
        SendFlurryLogForBirthdayBoard();
    }
    Subscribe(false);
}

}  // namespace zemlin
