/*
 * Picks the bubble and marker for one board and keeps both overlay parts lined up with its model.
 * Ownership and the event board are cached: the unlock handler refreshes the first, the event and
 * resume handlers the second. RefreshSelected chooses the bubble from that cache, while the marker
 * is worked out again each frame. Placement runs late in the frame, and only when Init or a
 * changed distance has raised the dirty flag.
 */
#include "ui/menus/boards/HoverboardOverlayHelper.h"

#include <cmath>

#include "data/catalogues/Boards.h"
#include "data/colors/GlobalColorsGenerated.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Sprite.h"
#include "meta/events/ZTEventsManagerController.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/BoardManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/helpers/IfSet.h"

namespace zemlin {

ENGINE_REGISTER(HoverboardOverlayHelper);

namespace {

constexpr float DISTANCE_CHANGE_TOLERANCE = 0.0001f;

bool Shown(const Ref<Sprite>& sprite) {
    return sprite && sprite->Owner().ActiveSelf();
}

}  // namespace

void HoverboardOverlayHelper::Describe(TypeBuilder<HoverboardOverlayHelper>& type) {
    type.Base<Component>()
        .Field("_topOverlayMinX", &HoverboardOverlayHelper::_topOverlayMinX)
        .Field("_topOverlayMaxX", &HoverboardOverlayHelper::_topOverlayMaxX)
        .Field("_topOverlay", &HoverboardOverlayHelper::_topOverlay)
        .Field("_newBubble", &HoverboardOverlayHelper::_newBubble)
        .Field("_limitedBubble", &HoverboardOverlayHelper::_limitedBubble)
        .Field("_limitedIcon", &HoverboardOverlayHelper::_limitedIcon)
        .Field("_giftBubble", &HoverboardOverlayHelper::_giftBubble)
        .Field("_eventBubble", &HoverboardOverlayHelper::_eventBubble)
        .Field("_bottomOverlay", &HoverboardOverlayHelper::_bottomOverlay)
        .Field("_ownedSprite", &HoverboardOverlayHelper::_ownedSprite)
        .Field("_selectedSprite", &HoverboardOverlayHelper::_selectedSprite)
        .Field("_trialSprite", &HoverboardOverlayHelper::_trialSprite);
}

// The board id and ownership must be stored before the two refresh calls, which read them. The
// selection flag is passed back in, so a second Init for another board keeps it.
void HoverboardOverlayHelper::Init(int index, BoardId id, Ref<Transform> transformToTrack) {
    _placementIndex = index;
    _cachedBoardId = id;
    _trackerTransform = transformToTrack;
    // Forces a first placement. A board that starts at the centre reports distance 0, which equals
    // the field's initial value and would not raise the flag by itself.
    _dirtyDist = true;
    _3DClipCam = Navigation::Camera3DClip();
    _2DOverlayCam = Navigation::CameraOverlay2dClipping();
    _boardIsOwned = BoardManager::IsBoardOwned(id);
    RefreshSelected(_currentlySelected);
    RefreshBottomIndicators();
    if (_limitedBubble) {
        _limitedBubble->SetColor(GlobalColorsGenerated::DISCOUNT_STICKER_COLOR.ToColor());
    }
    if (_limitedIcon) {
        _limitedIcon->SetColor(GlobalColorsGenerated::DISCOUNT_STICKER_LABEL_COLOR.ToColor());
    }
}

// Tests the price alone; callers add the ownership test. The board needs a catalogue entry, as
// there is no fallback for an absent one.
bool HoverboardOverlayHelper::IsBoardFree(BoardId boardId) {
    const Boards::Board& entry = Boards::boardData().at(boardId);
    return PurchaseData::IsFreeForCoinsOrKeys(entry.unlockType, entry.price);
}

// Unlike IsBoardFree this leaves out what the player already owns, theme by theme. A board without
// custom themes yields a null list and so false.
bool HoverboardOverlayHelper::BoardHasFreeThemes(BoardId boardId) {
    const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(boardId);
    if (!themes) {
        return false;
    }
    for (const HoverboardThemes::HoverboardTheme& theme : *themes) {
        if (PurchaseData::IsFreeForCoinsOrKeys(theme.unlockType, theme.price) &&
            !BoardManager::IsThemeOwned(boardId, theme.identifier)) {
            return true;
        }
    }
    return false;
}

void HoverboardOverlayHelper::RefreshSelected(bool selected) {
    _currentlySelected = selected;
    if (selected) {
        for (const Ref<Sprite>* bubble : {&_eventBubble, &_giftBubble, &_newBubble, &_limitedBubble}) {
            SetShown(*bubble, false);
        }
        return;
    }
    const BoardId board = _cachedBoardId;
    const Boards::Board& entry = Boards::boardData().at(board);
    const bool event = _eventBoardId == board;
    // A free theme keeps the gift on a board that is already owned, whereas a free board stops
    // counting once it is owned.
    const bool gift = (IsBoardFree(board) && !_boardIsOwned) || BoardHasFreeThemes(board);
    // A fresh install sees no "new" bubbles. For others an unowned new board keeps its bubble
    // after being seen as long as one of its new themes is unseen.
    const bool isNew = !_boardIsOwned && entry.isNewInThisUpdate && !UserSave::isFreshInstall() &&
                       (!BoardManager::HasBoardBeenSeen(board) || (BoardManager::DoesBoardHaveThemes(board) &&
                                                                   !BoardManager::AreAllNewThemesSeenForBoard(board)));
    const bool limited = entry.hasOnlineTimeLimit && !_boardIsOwned;
    // Each line excludes the winners above it, so a free board that is also the event's board
    // shows the event bubble alone. A new bubble kind needs its place in this chain and in the
    // list that is hidden on selection.
    SetShown(_eventBubble, event);
    SetShown(_giftBubble, gift && !event);
    SetShown(_newBubble, isNew && !event && !gift);
    SetShown(_limitedBubble, limited && !event && !gift && !isNew);
}

// Called every frame, so a change of the current board shows up without a notification. The three
// conditions exclude one another: the current board on trial gets the trial marker, not the
// selected one, and an owned board gets its marker only when it is not current.
void HoverboardOverlayHelper::RefreshBottomIndicators() {
    const bool current = _cachedBoardId == PlayerSave::currentBoardId();
    _shouldShowTrial = _hasEventBeenTried && _eventBoardId == _cachedBoardId && current;
    _shouldShowSelected = current;
    SetShown(_trialSprite, _shouldShowTrial);
    SetShown(_selectedSprite, _shouldShowSelected && !_shouldShowTrial);
    SetShown(_ownedSprite, _boardIsOwned && !_shouldShowSelected && !_shouldShowTrial);
}

// Marking the board as seen first matters later: when the selection moves away, RefreshSelected
// runs again and reads the seen state.
void HoverboardOverlayHelper::SelectedInMenu() {
    if (!BoardManager::HasBoardBeenSeen(_cachedBoardId)) {
        BoardManager::MarkHoverboardAsSeen(_cachedBoardId);
    }
    RefreshSelected(true);
}

std::optional<BoardId> HoverboardOverlayHelper::EventBoard() {
    return BoardManager::GetEventBoardType();
}

// Updates the bubble at once; the trial marker follows at the next EachFrame, which reads the same
// two cached values.
void HoverboardOverlayHelper::RefreshEvent() {
    _eventBoardId = EventBoard();
    _hasEventBeenTried = ZTEventsManagerController::instance().HasTheCurrentEventBeenTried();
    RefreshSelected(_currentlySelected);
}

// Asks about its own board whichever one was unlocked. The subscription lasts from start to
// destruction, so ownership also stays current while the component is disabled.
void HoverboardOverlayHelper::HandleBoardUnlock(BoardId /*boardID*/) {
    _boardIsOwned = BoardManager::IsBoardOwned(_cachedBoardId);
}

// Going from 0.5 to 0.51 raises the flag, from 0.5 to 0.50005 does not. The flag is only ever
// raised here; LateInFrame lowers it.
void HoverboardOverlayHelper::SetCurrentDistFromCenter(float distance) {
    if (std::abs(distance - _currentDistFromCenter) > DISTANCE_CHANGE_TOLERANCE) {
        _dirtyDist = true;
    }
    _currentDistFromCenter = distance;
}

void HoverboardOverlayHelper::WhenStarted() {
    BoardManager::boardUnlocked.Add(this, &HoverboardOverlayHelper::HandleBoardUnlock);
}

void HoverboardOverlayHelper::WhenDestroyed() {
    BoardManager::boardUnlocked.Remove(this, &HoverboardOverlayHelper::HandleBoardUnlock);
}

// The event handlers are detached while disabled, so the event board is read afresh here.
void HoverboardOverlayHelper::WhenEnabled() {
    _eventBoardId = EventBoard();
    ZTEventsManagerController::OnZTEventStartedHandler.Add(this, &HoverboardOverlayHelper::RefreshEvent);
    ZTEventsManagerController::OnZTEventFinishedHandler.Add(this, &HoverboardOverlayHelper::RefreshEvent);
    UIScreenEvents::OnApplicationResumed.Add(this, &HoverboardOverlayHelper::RefreshEvent);
}

void HoverboardOverlayHelper::WhenDisabled() {
    ZTEventsManagerController::OnZTEventStartedHandler.Remove(this, &HoverboardOverlayHelper::RefreshEvent);
    ZTEventsManagerController::OnZTEventFinishedHandler.Remove(this, &HoverboardOverlayHelper::RefreshEvent);
    UIScreenEvents::OnApplicationResumed.Remove(this, &HoverboardOverlayHelper::RefreshEvent);
}

void HoverboardOverlayHelper::EachFrame() {
    RefreshBottomIndicators();
    // Buying the board ends the limited offer, and the unlock handler changes only the cached
    // ownership, so the bubble is taken down here.
    if (_boardIsOwned && Shown(_limitedBubble)) {
        SetShown(_limitedBubble, false);
    }
    // Rechecked only while shown, so this can take the gift down once everything free has been
    // taken but never raise it; raising is left to RefreshSelected.
    if (Shown(_giftBubble)) {
        SetShown(_giftBubble, (IsBoardFree(_cachedBoardId) && !_boardIsOwned) || BoardHasFreeThemes(_cachedBoardId));
    }
}

void HoverboardOverlayHelper::LateInFrame() {
    // The exchange reads and clears the flag in one step, so one move costs one placement.
    if (!std::exchange(_dirtyDist, false) || !_trackerTransform || !_3DClipCam || !_2DOverlayCam) {
        return;
    }
    // The model and the overlay are seen by different cameras, so the position goes through screen
    // space, the one space they share, and then into the parent's local space.
    const Vec3 screen = _3DClipCam->WorldToScreen(_trackerTransform->Position());
    const Vec3 world = _2DOverlayCam->ScreenToWorld(screen);
    const Ref<Transform> parent = Node().Parent();
    const Vec3 p = parent ? parent->PointToLocal(world) : world;
    // The node's own depth is used in place of the one that comes out of the camera conversion.
    const float z = Node().LocalPosition().z;
    if (_topOverlay) {
        // Only x follows the model here; the height comes from the distance. With the default
        // limits, distance 0 gives 110 and distance 1 gives 100.
        _topOverlay->SetLocalPosition(
            Vec3(p.x, SmoothStep(_topOverlayMaxX, _topOverlayMinX, _currentDistFromCenter), z));
    }
    if (_bottomOverlay) {
        _bottomOverlay->SetLocalPosition(Vec3(p.x, p.y, z));
    }
}

}  // namespace zemlin
