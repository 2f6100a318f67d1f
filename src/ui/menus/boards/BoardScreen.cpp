/*
 * Runs the board screen: a scrolling strip of board models, the rider on the centred board, and
 * the texts, looks, timer and ribbon that go with it. The strip is built as parallel lists that
 * share one index, and EachFrame reads the centred cell and has the rider and texts redone when
 * the board changes. BoardScreenManager holds the shown board and theme index that these steps
 * share, so both must be set before ShowHoverboardInMenu or UpdateUIElements runs. While a popup
 * shows, the strip is switched off and refreshes are kept as flags for later.
 */
#include "ui/menus/boards/BoardScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "data/catalogues/Boards.h"
#include "data/colors/GlobalColors.h"
#include "data/colors/GlobalColorsGenerated.h"
#include "data/texts/Strings.h"
#include "engine/math/Scalar.h"
#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/SideAnchor.h"
#include "engine/widgets/layout/WidgetGrid.h"
#include "foundation/application/Layers.h"
#include "foundation/application/SafeArea.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/scene/TransformUtility.h"
#include "meta/events/IEventManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/hunts/WeeklyHuntManager.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "presentation/audio/AudioClipInfo.h"
#include "presentation/audio/So.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/effects/menus/SprayDetectionAwaker.h"
#include "presentation/previews/HoverboardModelPreviewFactory.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/BoardManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/adjusters/TopCutOut.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/RibbonHelper.h"
#include "ui/helpers/SetSubscribed.h"
#include "ui/lists/CarouselReset.h"
#include "ui/lists/CenterOnChild.h"
#include "ui/menus/boards/BoardScreenManager.h"
#include "ui/menus/boards/BoardSelectButton.h"
#include "ui/menus/boards/HoverboardOverlayHelper.h"
#include "ui/menus/boards/UIHoverboardThemeShifter.h"
#include "ui/menus/store/offers/BoardBundlePopupManager.h"
#include "ui/models/UIModelController.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

ENGINE_REGISTER(BoardScreen);

namespace {

using ModelScreen = UIModelController::ModelScreen;
using Context = BoardManager::ScreenContext;

constexpr float STRIP_DEPTH = 50;  ///< The models' z along the strip.
constexpr Vec3 MODEL_ROTATION{53, 183, 360};
// Distance from the centre, in cells, at which a board is back at its resting scale.
constexpr float SCALE_DISTANCE_CELLS = 1.5f;
// Index 7 becomes "007" before the name, so that sorting by name gives the order of the strip up
// to index 999.
constexpr char NAME_FORMAT[] = "{:03}{}";

bool PopupShowing() {
    return Navigation::IsShowingPopup();
}

// An owned board stays in the strip even when it is no longer active. The starter pack board
// appears only once it is owned, whether active or not.
bool IsListed(BoardId board) {
    return BoardManager::IsBoardOwned(board) ||
           (BoardManager::IsBoardActive(board) && board != BoardId::starterPackBoard01);
}

// A plain blend of the components, normalised again because the sum of two unit quaternions is in
// general no unit quaternion. At t 0 it gives `from`, at t 1 `to`.
Quat Nlerp(Quat from, Quat to, float t) {
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

void BoardScreen::Describe(TypeBuilder<BoardScreen>& type) {
    type.Base<UIScreen>()
        .Field("_scrollAnchor", &BoardScreen::_scrollAnchor)
        .Field("_scrollGrid", &BoardScreen::_scrollGrid)
        .Field("_overlayParent", &BoardScreen::_overlayParent)
        .Field("_scrollPanel", &BoardScreen::_scrollPanel)
        .Field("_scroll2DElements", &BoardScreen::_scroll2DElements)
        .Field("_centerAnchor", &BoardScreen::_centerAnchor)
        .Field("_dummyObject", &BoardScreen::_dummyObject)
        .Field("_nameLabel", &BoardScreen::_nameLabel)
        .Field("_descriptionLabel", &BoardScreen::_descriptionLabel)
        .Field("_themeLimitedLabel", &BoardScreen::_themeLimitedLabel)
        .Field("_staticPowerupLabel", &BoardScreen::_staticPowerupLabel)
        .Field("_powerIcon", &BoardScreen::_powerIcon)
        .Field("_themePower", &BoardScreen::_themePower)
        .Field("_themePowerStaticLabel", &BoardScreen::_themePowerStaticLabel)
        .Field("_themePowerLabel", &BoardScreen::_themePowerLabel)
        .Field("_ribbonsContainer", &BoardScreen::_ribbonsContainer)
        .Field("_eventRibbon", &BoardScreen::_eventRibbon)
        .Field("_scrollHorizontalParent", &BoardScreen::_scrollHorizontalParent)
        .Field("_hoverboardThemeShifter", &BoardScreen::_hoverboardThemeShifter)
        .Field("_selectSound", &BoardScreen::_selectSound)
        .Field("_timerContainer", &BoardScreen::_timerContainer)
        .Field("_timerPrefab", &BoardScreen::_timerPrefab)
        .Field("_boardSelectButtonPrefab", &BoardScreen::_boardSelectButtonPrefab)
        .Field("_modelStage", &BoardScreen::_modelStage)
        .Field("_tallModelStage", &BoardScreen::_tallModelStage)
        .Field("_tallBareModelStage", &BoardScreen::_tallBareModelStage)
        .Field("_tallThemesPlace", &BoardScreen::_tallThemesPlace)
        .Field("_tallPowerPlace", &BoardScreen::_tallPowerPlace)
        .Handler("ScrollClicked", &BoardScreen::ScrollClicked);
}

void BoardScreen::LogError(const std::string& message, const Object* context) {
    QuexDebug::LogError(message, context);
}

std::vector<BoardId> BoardScreen::ListBoards() {
    const std::optional<BoardId> eventBoard = BoardManager::GetEventBoardType();
    std::vector<BoardId> listed;
    for (const BoardId board : Boards::boardOrder()) {
        // The event's board is let in though it may be neither owned nor active. Without an event
        // the optional is empty and equals no board. The order stays that of the catalogue.
        if (IsListed(board) || eventBoard == board) {
            listed.push_back(board);
        }
    }
    return listed;
}

// Setting up.

void BoardScreen::Init() {
    // Set before the stages, because SetModelStages hands this subtitle on to the model
    // controller.
    _stageSubtitle = _themeLimitedLabel;
    // No board is centred yet, so the stage is chosen for the board that the player has in use.
    SetModelStages(PlayerSave::currentBoardId());
    if (_boardSelectButtonPrefab && _centerAnchor) {
        const Ref<SceneObject> button = Instantiate(_boardSelectButtonPrefab, _centerAnchor->Node());
        button->Node().SetLocalPosition(SELECT_BUTTON_POSITION);
        _boardSelectButton = button->Get<BoardSelectButton>();
        if (_boardSelectButton) {
            _boardSelectButton->InitButton(Context::BoardScreen);
        }
    }
    if (_scrollGrid) {
        if (const Ref<WidgetGrid> grid = _scrollGrid->Get<WidgetGrid>()) {
            // Must be read before InitBoards: the models are set out by this width, and the scroll
            // offset is later divided by it to find the cell in front.
            _cellWidth = grid->cellSize.x;
        }
        _centerer = _scrollGrid->Get<CenterOnChild>();
    }
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    // Kept so that RefreshBoards can tell when an event has started, ended or given way to one of
    // another type.
    _cachedActiveEventType = event ? event->GetEventType() : ZTEventType::None;
    if (_hoverboardThemeShifter) {
        _hoverboardThemeShifter->Init(Context::BoardScreen);
        _hoverboardThemeShifter->OnClickedTheme.Add(this, &BoardScreen::ClickedHoverboardTheme);
    }
    InitBoards();
    if (_timerPrefab && _timerContainer) {
        // One timer is made here and reused for whichever board is shown; ShowTimer switches it on
        // and off.
        _timer = Instantiate(_timerPrefab, _timerContainer->Node())->Get<TimerHelper>();
    }
    // EachFrame returns early until this is set, so it does not run on a screen whose strip is not
    // built.
    _hasInited = true;
    HandleSafeArea();
}

// The shifts are added to the present positions and offsets, so a second call would move
// everything again; Init makes the one call.
void BoardScreen::HandleSafeArea() {
    if (!SafeArea::IsRestricted()) {
        return;
    }
    // The ribbons come down under the notch with the frame that they hang in, and the name and all that hangs from
    // the top with them, which the ribbons would otherwise cover.
    if (_ribbonsContainer && _ribbonsContainer->Node().Parent()) {
        LowerUnderTopCutOut(Ref<SceneObject>(&_ribbonsContainer->Node().Parent()->Owner()));
    }
    const Vec3 rise(0, static_cast<float>(SafeArea::OFFSET_BOTTOM()), 0);
    // A strip anchored to the frame's bottom rises by its anchor, which the layout would otherwise put it back to;
    // what stands on the strip rises with it.
    Transform* const strip = _scrollHorizontalParent ? &_scrollHorizontalParent->Node() : nullptr;
    if (strip) {
        AnchoredRect* const rect = AnchoredRect::On(*strip);
        // Only a bottom anchor with a target counts as anchored; otherwise the strip's local
        // position is moved directly.
        if (rect && rect->AnchorAt(Edge::Bottom).target) {
            rect->SetAnchorOffset(Edge::Bottom, rect->AnchorAt(Edge::Bottom).offset + SafeArea::OFFSET_BOTTOM());
        } else {
            strip->SetLocalPosition(strip->LocalPosition() + rise);
        }
    }
    // The boards and their bubbles rise with the strip where they lie in it or keep to it, and would rise twice if
    // moved again.
    for (const Ref<SceneObject>* part : {&_scrollAnchor, &_overlayParent}) {
        if (!*part) {
            continue;
        }
        Transform& node = (*part)->Node();
        const Ref<SideAnchor> side = (*part)->Get<SideAnchor>();
        // A part can keep to the strip without being its child, by a side anchor that follows it.
        const bool keepsToStrip = side && side->follows && side->container == strip;
        if (!strip || !(node.IsBelow(*strip) || keepsToStrip)) {
            // With a bottom offset of 34, a part outside the strip goes from y -300 to -266, as
            // the strip itself does.
            node.SetLocalPosition(node.LocalPosition() + rise);
        }
    }
}

// The strip.

void BoardScreen::InitBoards() {
    // Provisional: boards for which no model can be made fall out below, and the list is replaced
    // by those really built.
    _boardList = ListBoards();
    BoardScreenManager& manager = BoardScreenManager::Instance();
    if (const std::optional<BoardId> eventBoard = BoardManager::GetEventBoardType()) {
        // BoardTypeToCenterOn puts a forced board before all others, so the event's board comes to
        // the front below. The request outlives this build and is cleared by a later RefreshBoards
        // that finds the strip unchanged.
        manager.forceCenterOnSpecificBoard = true;
        manager.forceSpecificBoard = *eventBoard;
    }
    const Ref<HoverboardModelPreviewFactory> factory = HoverboardModelPreviewFactory::Instance();
    std::vector<BoardId> built;
    for (const BoardId board : _boardList) {
        const Boards::Board& entry = Boards::boardData().at(board);
        const Ref<SceneObject> model =
            factory ? factory->GetHoverboardModelPreview(entry.boardModelName, board) : nullptr;
        // A board is skipped before any of its parts is made, so a missing model or prefab leaves
        // no gap in one list that the others lack.
        if (!model || !_scrollAnchor || !_scroll2DElements || !_dummyObject || !_scrollGrid) {
            continue;
        }
        // The index is the number built so far, not the place in the wanted list: if the second of
        // three boards has no model, the third gets index 1.
        AddToStrip(static_cast<int>(built.size()), board, model,
                   factory->GetHoverboardDefaultRotation(entry.boardModelName));
        built.push_back(board);
    }
    // CenterOn uses a board's place in this list as its index into the cells, so both must hold
    // the same boards in the same order.
    _boardList = built;
    if (_scrollAnchor) {
        // Done after the loop, because the layer is passed down to the children that exist at the
        // time of the call.
        TransformUtility::SetLayerRecursively(_scrollAnchor->Node(), Layers::Instance()._3DCLIP);
    }
    if (_overlayParent) {
        TransformUtility::SetLayerRecursively(_overlayParent->Node(), Layers::Instance()._2DOVERLAYCLIP);
    }
    if (_scrollGrid) {
        if (const Ref<WidgetGrid> grid = _scrollGrid->Get<WidgetGrid>()) {
            // The new cells need a layout before a board can be centred by its cell.
            grid->Reposition();
        }
    }
    // A theme refresh must not look like a new opening, so it skips the hiding, the choice of a
    // centre and the model's activation that follow.
    if (_refreshingThemeInScrollList) {
        KeepStripAsItWas();
        return;
    }
    // Together with the switch-off below, this hides the strip until EachFrame has scaled the
    // models and switches it on again.
    _hasEnabledScrollElements = false;
    const BoardId centre = BoardTypeToCenterOn();
    StartRoutine(DelayedInitCenterBoard(centre));
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ActivateHoverboardModel(ModelScreen::Boards);
    }
    // The routine above centres only at the end of the frame, while Show goes on to fill the texts
    // in the same call and reads the board from here.
    manager.currentlyShownBoardId = centre;
    ToggleScrollElements(false);
}

// Each board of the strip is three objects at one index: its model, its overlay of texts and its cell in the grid.
void BoardScreen::AddToStrip(int index, BoardId board, const Ref<SceneObject>& model, Quat defaultRotation) {
    const Boards::Board& entry = Boards::boardData().at(board);
    BoardState state;
    state.boardRoot = model;
    // The root carries the place and scale in the strip, and its first child the turning. A model
    // without a child gives null here and is left out of the turning.
    state.boardTransform = model->Node().ChildCount() > 0 ? Ref<Transform>(&model->Node().Child(0)) : nullptr;
    state.defaultRotation = defaultRotation;
    model->SetName(fmt::format(NAME_FORMAT, index, entry.name));
    model->Node().SetParent(_scrollAnchor->Node(), Keep::LocalPlacement);
    // With cells 200 wide, the board at index 3 stands at x 600, which matches the scroll offset
    // that brings its cell to the centre.
    model->Node().SetLocalPosition(Vec3(_cellWidth * static_cast<float>(index), 0, STRIP_DEPTH));
    model->Node().SetLocalScale(Vec3(DEFAULT_SCALE_FACTOR));
    model->Node().SetLocalEuler(MODEL_ROTATION);
    scrollBoards.push_back(state);

    const Ref<SceneObject> overlay = Instantiate(_scroll2DElements, _overlayParent->Node());
    overlay->SetName(fmt::format(NAME_FORMAT, index, entry.name));
    const Ref<HoverboardOverlayHelper> helper = overlay->Get<HoverboardOverlayHelper>();
    // Added even when null, so that later overlays keep the index of their board; the readers
    // check for null.
    boardHelpers.push_back(helper);
    if (helper) {
        helper->Init(index, board, model->Node());
    }

    const Ref<SceneObject> cell = Instantiate(_dummyObject, _scrollGrid->Node());
    // The cell carries its index so that CenteredPosition can get from the centred object back to
    // the model and overlay. A prefab that lacks the component gets one.
    Ref<OverlayIndex> overlayIndex = cell->Get<OverlayIndex>();
    if (!overlayIndex) {
        overlayIndex = cell->Add<OverlayIndex>();
    }
    overlayIndex->Setindex(index);
    boardIndices.push_back(overlayIndex);
    cell->SetName(fmt::format(NAME_FORMAT, index, EnumName(board)));
}

// A theme changed under the strip, which was built again: the same board stays in front, each turned as it was.
void BoardScreen::KeepStripAsItWas() {
    BoardScreenManager& manager = BoardScreenManager::Instance();
    // Centred at once, without a scroll, so that the rebuilt strip appears where the old one
    // stood.
    CenterOn(manager.currentlyShownBoardId, true);
    manager.ChangedDisplayedHoverboard(manager.currentlyShownBoardId);
    // The rotations were saved by ClearStrip and are matched by index. Should the two strips
    // differ in length, the surplus on either side is left alone.
    for (std::size_t k = 0; k < scrollBoards.size() && k < _previousBoardQuaternions.size(); ++k) {
        if (scrollBoards[k].boardTransform) {
            scrollBoards[k].boardTransform->SetRotation(_previousBoardQuaternions[k]);
        }
    }
    ToggleScrollElements(true);
    // Forced, because the scroll offset may be just what it was while the new models still stand
    // at the default scale.
    ScaleScrollModels(true);
}

void BoardScreen::CenterOn(BoardId board, bool instant) {
    const auto place = std::find(_boardList.begin(), _boardList.end(), board);
    // A board that is not in the strip, or a strip without a centerer, leaves the scroll where it
    // is.
    if (place == _boardList.end() || !_centerer) {
        return;
    }
    const auto k = static_cast<std::size_t>(place - _boardList.begin());
    if (k < boardIndices.size() && boardIndices[k]) {
        _centerer->CenterOnTransform(boardIndices[k]->Node(), instant);
    }
}

// The grid has laid its cells out by the end of the frame. The board is the one that the build chose: a refresh in
// the same frame answers a request to centre on a board and forgets it, and asking again would lose it.
Routine BoardScreen::DelayedInitCenterBoard(BoardId board) {
    co_await EndOfFrame();
    CenterOn(board, true);
    BoardScreenManager::Instance().ChangedDisplayedHoverboard(board);
}

BoardId BoardScreen::BoardTypeToCenterOn() {
    const BoardScreenManager& manager = BoardScreenManager::Instance();
    // A forced board comes first, then the board shown last if it is still listed, then the
    // player's current board.
    if (manager.forceCenterOnSpecificBoard) {
        return manager.forceSpecificBoard;
    }
    // Called before the current board is read, so that a board put back after an event is the one
    // used as fallback.
    ZTEventsManagerController::instance().RestoreBoardAfterEventIfNeeded();
    const BoardId fallback = PlayerSave::currentBoardId();
    // Until EachFrame has seen a centred cell, the manager's shown board has not been confirmed by
    // this strip.
    if (!_hasSetupScroll) {
        return fallback;
    }
    return IsListed(manager.currentlyShownBoardId) ? manager.currentlyShownBoardId : fallback;
}

void BoardScreen::ClearStrip() {
    _previousBoardQuaternions.clear();
    for (const BoardState& state : scrollBoards) {
        // World rotations, one for each model; a model without a turning part stores a default
        // value, so the indices still match when KeepStripAsItWas reads them.
        _previousBoardQuaternions.push_back(state.boardTransform ? state.boardTransform->Rotation() : Quat());
        if (state.boardRoot) {
            Destroy(state.boardRoot);
        }
    }
    scrollBoards.clear();
    for (const Ref<HoverboardOverlayHelper>& helper : boardHelpers) {
        if (helper) {
            Destroy(helper->Owner());
        }
    }
    boardHelpers.clear();
    for (const Ref<OverlayIndex>& index : boardIndices) {
        if (index) {
            Destroy(index->Owner());
        }
    }
    boardIndices.clear();
    if (_scrollGrid) {
        // The loop walks a copy of the child list, so changes to the hierarchy cannot upset it. It
        // also clears out children of the grid that are not in the lists above.
        for (Transform* child : std::vector<Transform*>(_scrollGrid->Node().Children())) {
            // Out of the grid's next layout at once, though destroyed only at the end of the frame.
            child->Owner().SetActive(false);
            Destroy(child->Owner());
        }
    }
    ResetCarousel(_scrollAnchor, _scrollPanel, _centerer);
}

void BoardScreen::RefreshBoards() {
    const std::vector<BoardId> listed = ListBoards();
    BoardScreenManager& manager = BoardScreenManager::Instance();
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    const ZTEventType eventType = event ? event->GetEventType() : ZTEventType::None;
    // A changed theme leaves the list of boards as it was, so the comparison below would not
    // notice it and the rebuild has to be forced.
    bool forced = _refreshingThemeInScrollList;
    if (eventType != _cachedActiveEventType) {
        _cachedActiveEventType = eventType;
        forced = true;
    }
    // Read and cleared in one step, so that one request brings about one rebuild.
    if (std::exchange(manager.forceRefreshOnBoardScreen, false)) {
        forced = true;
    }
    // Compares what stands in the strip with what should, in order. An overlay without a helper
    // counts as different and leads to a rebuild.
    bool same = boardHelpers.size() == listed.size();
    for (std::size_t k = 0; same && k < listed.size(); ++k) {
        same = boardHelpers[k] && boardHelpers[k]->GetBoardType() == listed[k];
    }
    if (!forced && same) {
        // The strip can stay, but a request to centre on a board is still open: it is answered
        // with a visible scroll and then cleared, so that later refreshes leave the player's
        // position alone.
        if (manager.forceCenterOnSpecificBoard) {
            const BoardId board = BoardTypeToCenterOn();
            CenterOn(board, false);
            if (const Ref<UIModelController> models = UIModelController::Instance()) {
                models->ActivateHoverboardModel(ModelScreen::Boards);
            }
            manager.ChangedDisplayedHoverboard(board);
            manager.forceCenterOnSpecificBoard = false;
        }
        return;
    }
    // Clearing comes first, because AddToStrip appends to the lists and counts its indices from 0.
    ClearStrip();
    InitBoards();
}

// Each frame.

int BoardScreen::CenteredPosition() const {
    // -1 stands for nothing centred, or a centred object without an index; EachFrame then leaves
    // the rider and the turning as they are.
    if (!_centerer || !_centerer->selectedObject()) {
        return -1;
    }
    const Ref<OverlayIndex> index = _centerer->selectedObject()->Get<OverlayIndex>();
    return index ? index->index() : -1;
}

void BoardScreen::SpinCentredAndSettleOthers(int centered) {
    // In a frame of 0.02 seconds the centred board turns back by about 1.15 degrees, and the
    // others cover 2 percent of the way to their resting rotation.
    const float delta = Time::Delta();
    for (int k = 0; k < std::ssize(scrollBoards); ++k) {
        const BoardState& state = scrollBoards[static_cast<std::size_t>(k)];
        if (!state.boardTransform) {
            continue;
        }
        Transform& part = *state.boardTransform;
        if (k == centered) {
            // About its own right axis, one radian a second backwards.
            part.SetRotation(AroundAxis(-delta * 57.29578f, part.Right()) * part.Rotation());
            continue;
        }
        const Quat parent = part.Parent() ? part.Parent()->Rotation() : Quat();
        // The rest is a local rotation, so the parent's is put before it to get the world rotation
        // that is blended. The clamp keeps a frame longer than a second from overshooting.
        part.SetRotation(Nlerp(part.Rotation(), parent * state.defaultRotation, Clamp01(delta)));
    }
}

void BoardScreen::EachFrame() {
    if (!_hasInited) {
        return;
    }
    BoardScreenManager& manager = BoardScreenManager::Instance();
    // At this point _popupActive still holds the answer of the previous frame, so a refresh put
    // off by a popup runs in the frame after the popup was found gone.
    if (manager.refreshBoardsWhenNotShowingPopup && !_popupActive) {
        RefreshIfPopupNotActive();
        manager.refreshBoardsWhenNotShowingPopup = false;
    }
    UpdateBoardEnabledState();
    if (const int centered = CenteredPosition();
        centered >= 0 && centered < std::ssize(boardHelpers) && boardHelpers[static_cast<std::size_t>(centered)]) {
        // Turning needs a valid centre: without one, no board is turned or settled in this frame.
        SpinCentredAndSettleOthers(centered);
        const BoardId board = boardHelpers[static_cast<std::size_t>(centered)]->GetBoardType();
        // The first centred cell is only recorded, since it is no change made by the player. From
        // then on BoardTypeToCenterOn may go back to the shown board.
        if (!_hasSetupScroll) {
            manager.currentlyShownBoardId = board;
            _hasSetupScroll = true;
        } else if (board != manager.currentlyShownBoardId || manager.willResetBoardAnimation) {
            // A swipe to another board drops the theme being previewed. When the rider is merely
            // shown again after the screen regains focus, the chosen theme stays.
            if (!manager.willResetBoardAnimation) {
                manager.currentlyShownThemeIndex = 0;
                if (_boardSelectButton) {
                    _boardSelectButton->UpdateCurrentThemeIndex();
                }
            }
            // Comes before ShowHoverboardInMenu, which takes the board to show from the manager.
            if (board != manager.currentlyShownBoardId) {
                manager.ChangedDisplayedHoverboard(board);
            }
            ShowHoverboardInMenu(true, true, BoardAbility::None);
            // Cleared after use; left set, it would have the rider and the texts redone in each
            // frame.
            manager.willResetBoardAnimation = false;
            for (int k = 0; k < std::ssize(boardHelpers); ++k) {
                if (const Ref<HoverboardOverlayHelper>& helper = boardHelpers[static_cast<std::size_t>(k)]) {
                    k == centered ? helper->SelectedInMenu() : helper->RefreshSelected(false);
                }
            }
        }
    }
    // Scaling precedes the switch-on below, so that a new strip does not appear for a frame with
    // all its boards at the default scale.
    ScaleScrollModels(false);
    if (!_hasEnabledScrollElements) {
        ToggleScrollElements(true);
        _hasEnabledScrollElements = true;
    }
    PlaceLooksAndPower();
    _popupActive = PopupShowing();
    // The models should be on exactly when no popup shows. The two flags being equal means that
    // this has just changed, so the objects are switched once and not in each frame.
    if (_popupActive == _modelsEnabled) {
        _modelsEnabled = !_popupActive;
        if (_scrollAnchor) {
            _scrollAnchor->SetActive(_modelsEnabled);
        }
        if (_overlayParent) {
            _overlayParent->SetActive(_modelsEnabled);
        }
    }
}

void BoardScreen::ScaleScrollModels(bool forceUpdate) {
    if (!_scrollPanel) {
        return;
    }
    // The panel's x is taken by its size alone, as the distance scrolled from the first cell.
    const float a = std::abs(_scrollPanel->Node().LocalPosition().x);
    if (a == _cachedScrollPosition && !forceUpdate) {
        return;
    }
    // With cells 200 wide and an offset of 430, the nearest cell is 2.
    const int c = static_cast<int>(std::nearbyint(a / _cellWidth));
    const int count = static_cast<int>(scrollBoards.size());
    // There are two thresholds: the overlays follow any movement at all, while the models are
    // scaled again only after the offset has moved by more than the tolerance since the last
    // scaling.
    const bool rescale = std::abs(a - _cachedScaleScrollPosition) > SCALE_SCROLL_TOLERANCE || forceUpdate;
    // The window runs from c - SCALE_MODEL_COUNT up to, but not including, c + SCALE_MODEL_COUNT,
    // cut to the ends of the strip. Boards outside it keep their last scale.
    for (int i = std::max(0, c - SCALE_MODEL_COUNT); i < std::min(count, c + SCALE_MODEL_COUNT); ++i) {
        // At cells of 200 and an offset of 430, board 2 gets 30 / 300 = 0.1 and is nearly at the
        // focused scale, board 3 gets about 0.57, and board 4 about 1.23, past the end of the
        // curve.
        const float t = std::abs(a - _cellWidth * static_cast<float>(i)) / (_cellWidth * SCALE_DISTANCE_CELLS);
        if (rescale) {
            if (const Ref<SceneObject>& root = scrollBoards[static_cast<std::size_t>(i)].boardRoot) {
                root->Node().SetLocalScale(Vec3(SmoothStep(FOCUSED_SCALE_FACTOR, DEFAULT_SCALE_FACTOR, t)));
            }
            // `rescale` was settled before the loop, so storing the offset here does not keep the
            // boards after the first from being scaled.
            _cachedScaleScrollPosition = a;
        }
        if (i < std::ssize(boardHelpers) && boardHelpers[static_cast<std::size_t>(i)]) {
            boardHelpers[static_cast<std::size_t>(i)]->SetCurrentDistFromCenter(t);
        }
        _cachedScrollPosition = a;
    }
}

void BoardScreen::UpdateBoardEnabledState() {
    if (!_scrollPanel) {
        return;
    }
    const int c = static_cast<int>(std::nearbyint(std::abs(_scrollPanel->Node().LocalPosition().x) / _cellWidth));
    for (int i = 0; i < std::ssize(scrollBoards); ++i) {
        // Boards further away are switched off with their overlays. The cells in the grid stay on,
        // so the centring still finds them.
        const bool near = std::abs(i - c) <= SCROLL_BOARD_VISIBILITY_COUNT;
        if (const Ref<SceneObject>& root = scrollBoards[static_cast<std::size_t>(i)].boardRoot) {
            root->SetActive(near);
        }
        if (i < std::ssize(boardHelpers) && boardHelpers[static_cast<std::size_t>(i)]) {
            boardHelpers[static_cast<std::size_t>(i)]->Owner().SetActive(near);
        }
    }
}

void BoardScreen::ToggleScrollElements(bool enable) {
    // Under a popup nothing is switched, whichever way was asked; a full refresh is noted instead,
    // and EachFrame runs it once the popup has gone.
    if (_popupActive) {
        BoardScreenManager::Instance().refreshBoardsWhenNotShowingPopup = true;
        return;
    }
    if (_scrollAnchor) {
        _scrollAnchor->SetActive(enable);
    }
    if (_overlayParent) {
        _overlayParent->SetActive(enable);
    }
}

// Texts.

void BoardScreen::UpdateUIElements() {
    BoardScreenManager& manager = BoardScreenManager::Instance();
    const BoardId board = manager.currentlyShownBoardId;
    // Goes first, because the preview, the sticker and the looks below all depend on the theme
    // index that it may set to 0.
    ResetThemeSelectionIfGone(board);
    ShowBoardTexts(board);
    // Follows the board's texts on purpose: for a previewed theme it empties the limited label
    // that ShowBoardTexts has just filled.
    ShowThemePreview(board);
    PlaceLooksAndPower();
    ShowCountdown(board);
    ActivateEventRibbon(_boardSelectButton && _boardSelectButton->DoesCurrentBoardMatchEvent());
    if (_boardSelectButton) {
        _boardSelectButton->UpdateSticker(board, manager.currentlyShownThemeIndex);
    }
    SetupThemes();
}

void BoardScreen::ResetThemeSelectionIfGone(BoardId board) {
    BoardScreenManager& manager = BoardScreenManager::Instance();
    const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(board);
    const int themeCount = themes ? static_cast<int>(themes->size()) : 0;
    // The request is cleared even if the index is 0 already, so it cannot reset a theme chosen
    // later.
    const bool resetAsked = std::exchange(manager.shouldResetThemeSelection, false);
    // Theme n is entry n - 1 of the list, so with two themes index 2 is still valid and 3 is reset
    // to the default look.
    if (resetAsked || (manager.currentlyShownThemeIndex != 0 && themeCount < manager.currentlyShownThemeIndex)) {
        manager.currentlyShownThemeIndex = 0;
        if (_hoverboardThemeShifter) {
            _hoverboardThemeShifter->ResetThemeSelection();
        }
    }
}

void BoardScreen::ShowBoardTexts(BoardId board) {
    const Boards::Board& entry = Boards::boardData().at(board);
    const std::string description = Strings::Get(entry.description);
    const std::string limited = Strings::Get(entry.limitedDescription);
    const Ref<ColorData> colors = ColorData::instance();
    if (_nameLabel) {
        _nameLabel->SetText(Strings::Get(entry.name));
        if (colors) {
            _nameLabel->SetColor(colors->midnight);
        }
    }
    if (_descriptionLabel) {
        _descriptionLabel->SetText(description);
    }
    if (_themeLimitedLabel) {
        _themeLimitedLabel->SetText(limited);
        // An empty text also switches its label off. The special-power heading and icon below
        // depend on the description in the same way.
        _themeLimitedLabel->SetEnabled(!limited.empty());
        if (colors) {
            _themeLimitedLabel->SetColor(colors->peacock);
        }
    }
    if (_staticPowerupLabel) {
        _staticPowerupLabel->SetText(Strings::Get("BOARD_SCREEN_SPECIAL_POWER"));
        _staticPowerupLabel->SetEnabled(!description.empty());
    }
    if (_powerIcon) {
        _powerIcon->SetEnabled(!description.empty());
    }
}

void BoardScreen::ShowThemePreview(BoardId board) {
    const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(board);
    const int n = BoardScreenManager::Instance().currentlyShownThemeIndex;
    // Index 0 is the default look and has no preview; with two themes, 1 and 2 do.
    const bool preview = themes && n >= 1 && n <= static_cast<int>(themes->size());
    if (_themePower) {
        _themePower->SetActive(preview);
    }
    // The theme's block takes the name's place, so exactly one of the two is active when both are
    // set.
    if (_nameLabel) {
        _nameLabel->Owner().SetActive(!preview);
    }
    if (preview) {
        if (_themePowerStaticLabel) {
            _themePowerStaticLabel->SetText(Strings::Get("BOARD_SCREEN_SPECIAL_POWER"));
        }
        if (_themePowerLabel) {
            _themePowerLabel->SetText(Strings::Get((*themes)[static_cast<std::size_t>(n - 1)].title));
        }
        if (_themeLimitedLabel) {
            // The text is emptied as well as switched off, because KeepLooksClearOfTheButton goes
            // by the text when it looks for what stands above the looks.
            _themeLimitedLabel->SetText("");
            _themeLimitedLabel->SetEnabled(false);
        }
    }
    // The theme's title stands lower than the name whose place it takes: while it shows, the rider keeps under it
    // rather than under the emptied subtitle.
    _stageSubtitle = preview ? Ref<Widget>(_themePowerLabel) : Ref<Widget>(_themeLimitedLabel);
    // Must follow the change of subtitle, which it passes on to the controller.
    SetModelStages(board);
}

namespace {

/// The board, not owned, is lent or offered for a while, and the screen counts down the time that it has left.
bool CountsDown(BoardId board) {
    // Checked first: an owned board shows no countdown, even if it is also the event's board or
    // has a time limit.
    if (BoardManager::IsBoardOwned(board)) {
        return false;
    }
    if (BoardManager::IsBoardTrySpecialPowerBoard(board) || BoardManager::IsBoardEventLimitedExpiredBoard(board)) {
        return true;
    }
    // The current event's board has no countdown here unless the test above already caught it.
    // Other boards need an online time limit or an award from the current hunt period.
    return BoardManager::GetEventBoardType() != board && (Boards::boardData().at(board).hasOnlineTimeLimit ||
                                                          WeeklyHuntManager::IsBoardAwardedInCurrentPeriod(board));
}

}  // namespace

// On a tall phone the row under the name holds the board's power and countdown: where the board shows neither, the
// rider's stage reaches up to the name, so that no band of empty paper stands between the two. Only where the rider
// stands on the tall stage already: on a phone a little less tall the looks would change places from one board to
// the next.
void BoardScreen::SetModelStages(BoardId board) {
    const Ref<UIModelController> models = UIModelController::Instance();
    if (!models || !_modelStage) {
        return;
    }
    // All three must hold: the tall stage is already in use, the board has no power text, and no
    // countdown runs.
    const bool bare = models->StandsOnTallStage(ModelScreen::Boards) &&
                      Strings::Get(Boards::boardData().at(board).description).empty() && !CountsDown(board);
    // If no bare stage has been set up, the ordinary tall stage serves for such boards too.
    models->SetModelStage(ModelScreen::Boards, _modelStage, _stageSubtitle,
                          bare && _tallBareModelStage ? _tallBareModelStage : _tallModelStage);
}

namespace {

// MoveOnto saves and restores by position in this list, which therefore must match the four
// entries of the arrays that keep the anchors.
constexpr Edge EDGES[] = {Edge::Left, Edge::Right, Edge::Bottom, Edge::Top};

/// Moves the widget onto `place`, keeping its own anchors in `own`, or puts those back.
void MoveOnto(Transform& node, const Widget& place, std::array<Anchor, 4>& own, bool onto) {
    AnchoredRect* const rect = AnchoredRect::On(node);
    // A node that has no anchored rectangle is left where it is.
    if (!rect) {
        return;
    }
    for (std::size_t i = 0; i < std::size(EDGES); ++i) {
        // All four anchors are saved before AnchorTo replaces them. A second move onto the place
        // without a move back would save the place's anchors as the widget's own, so callers must
        // alternate.
        if (onto) {
            own[i] = rect->AnchorAt(EDGES[i]);
        } else {
            rect->SetAnchor(EDGES[i], own[i]);
        }
    }
    if (onto) {
        rect->AnchorTo(Ref<Transform>(&place.Node()));
    }
}

}  // namespace

// On a tall phone the model stands over the button, and the looks and the power beside the button and the countdown,
// out of its way.
void BoardScreen::PlaceLooksAndPower() {
    const Ref<UIModelController> models = UIModelController::Instance();
    if (!models) {
        return;
    }
    const bool tall = models->StandsOnTallStage(ModelScreen::Boards);
    // Acts only on a change of layout, which gives MoveOnto the strict alternation that it needs;
    // the method itself is called in each frame.
    if (tall != _onTallPlaces) {
        if (_hoverboardThemeShifter && _tallThemesPlace) {
            MoveOnto(_hoverboardThemeShifter->Node(), *_tallThemesPlace, _themesOwnPlace, tall);
        }
        // The label's parent is moved, so that whatever else hangs in that group goes along with
        // the description.
        if (const Ref<Transform> power = _descriptionLabel ? _descriptionLabel->Node().Parent() : Ref<Transform>();
            power && _tallPowerPlace) {
            MoveOnto(*power, *_tallPowerPlace, _powerOwnPlace, tall);
        }
        _onTallPlaces = tall;
    }
    // Runs even when the layout has not changed, since the sticker, the timer and the texts may
    // have.
    KeepLooksClearOfTheButton(tall);
}

// On the squat layout the looks keep their height while the button rises with the strip over a bottom cut-out, so a
// large one brings the sticker on the button's corner up into the last look's padlock. The looks then give way
// upwards, as far as the room under the countdown, the power or the line under the name allows.
void BoardScreen::KeepLooksClearOfTheButton(bool tall) {
    constexpr float GAP = 1;
    AnchoredRect* const looks = _hoverboardThemeShifter ? AnchoredRect::On(_hoverboardThemeShifter->Node()) : nullptr;
    // Without a restricted safe area, or on the tall places, the looks are not adjusted at all.
    if (!SafeArea::IsRestricted() || tall || !looks || !_boardSelectButton) {
        return;
    }
    // The foot's own offset is taken once, before the first rise. Read later, it would already
    // contain a rise, and the looks would creep upwards.
    if (!_looksOwnFootKept) {
        _looksOwnFoot = looks->AnchorAt(Edge::Bottom).offset;
        _looksOwnFootKept = true;
    }
    const Ref<Transform> sticker = _boardSelectButton->Node().Find("Sticker");
    // No visible sticker means nothing to avoid, and the looks go back to their own foot below.
    AnchoredRect* const gift = sticker && sticker->Owner().IsActive() ? AnchoredRect::On(*sticker) : nullptr;
    if (!gift || !_hoverboardThemeShifter->Owner().IsActive() || !_boardSelectButton->Owner().IsActive()) {
        // The offset is written only when it differs, since this is reached in each frame.
        if (looks->AnchorAt(Edge::Bottom).offset != _looksOwnFoot) {
            looks->SetAnchorOffset(Edge::Bottom, _looksOwnFoot);
        }
        return;
    }
    // In the frame's units, upwards; the looks as drawn, their marker and padlocks included, at their own height.
    const float unit = _hoverboardThemeShifter->Node().WorldScale().y;
    const auto lowest = [unit](const AnchoredRect& rect) { return rect.WorldHeights().first / unit; };
    const auto highest = [unit](const AnchoredRect& rect) { return rect.WorldHeights().second / unit; };
    // The rise already in force. It is taken off the measured heights further down, so that each
    // frame starts from the unraised looks; otherwise a rise of 12 would seem to solve the overlap
    // and be undone in the next frame.
    const float lift = static_cast<float>(looks->AnchorAt(Edge::Bottom).offset - _looksOwnFoot);
    float looksTop = highest(*looks);
    float looksFoot = lowest(*looks);
    for (const Ref<AnchoredRect>& part : _hoverboardThemeShifter->Owner().GetAll<AnchoredRect>(Reach::Subtree)) {
        // Active parts may reach beyond the looks' own rectangle, so the extent is widened to take
        // them in; hidden parts do not count.
        if (part->Owner().IsActive()) {
            looksTop = std::max(looksTop, highest(*part));
            looksFoot = std::min(looksFoot, lowest(*part));
        }
    }
    looksTop -= lift;
    looksFoot -= lift;
    // With nothing visible above the looks, the room stays practically unlimited and the full rise
    // is allowed.
    float ceiling = std::numeric_limits<float>::max();
    const Ref<Transform> power = _descriptionLabel ? _descriptionLabel->Node().Parent() : Ref<Transform>();
    // A label with an empty text takes no room, even if its object is still active.
    const auto shown = [](const Ref<Label>& label) { return label && !label->Text().empty(); };
    for (const Ref<Transform>& above :
         {_timer ? Ref<Transform>(&_timer->Node()) : Ref<Transform>(),
          shown(_descriptionLabel) ? power : Ref<Transform>(),
          shown(_themeLimitedLabel) ? Ref<Transform>(&_themeLimitedLabel->Node()) : Ref<Transform>()}) {
        if (!above || !above->Owner().IsActive()) {
            continue;
        }
        for (const Ref<AnchoredRect>& part : above->Owner().GetAll<AnchoredRect>(Reach::Subtree)) {
            if (part->Owner().IsActive()) {
                ceiling = std::min(ceiling, lowest(*part));
            }
        }
    }
    // With the sticker's top at 118 and the looks' foot at 100, the looks want 118 + 1 - 100 = 19
    // units.
    const float wanted = highest(*gift) + GAP - looksFoot;
    // With the ceiling at 260 and the looks' top at 250, there is room for 260 - 1 - 250 = 9
    // units, so only 9 of the 19 wanted are given; a ceiling of 300 would allow all 19.
    const float room = ceiling - GAP - looksTop;
    int rise = 0;
    // A wish that fits is rounded up, to clear the sticker in full; one that does not is cut to
    // the room and rounded down. Negative room counts as 0, so the looks are not pushed below
    // their own foot.
    if (wanted > 0) {
        rise =
            wanted <= room ? static_cast<int>(std::ceil(wanted)) : static_cast<int>(std::floor(std::max(room, 0.0f)));
    }
    if (looks->AnchorAt(Edge::Bottom).offset != _looksOwnFoot + rise) {
        looks->SetAnchorOffset(Edge::Bottom, _looksOwnFoot + rise);
    }
}

void BoardScreen::ShowCountdown(BoardId board) {
    if (!CountsDown(board)) {
        // Also stops the timer that a board shown before may have left running.
        ShowTimer(false, {});
        return;
    }
    // Lent and expired event boards run out with the event, so their time comes from the event's
    // controller, and the gift colours set them apart.
    if (BoardManager::IsBoardTrySpecialPowerBoard(board) || BoardManager::IsBoardEventLimitedExpiredBoard(board)) {
        if (_timer) {
            _timer->SetTimerColors(GlobalColors::GIFT_LABEL_COLOR.ToColor(), GlobalColors::GIFT_COLOR.ToColor());
        }
        ShowTimer(true,
                  Duration::Seconds(static_cast<double>(ZTEventsManagerController::instance().TimeLeftInSeconds())));
    } else {
        // For a board that is both a hunt award and limited in time, the end of the hunt period is
        // the one shown.
        const Duration timeLeft = WeeklyHuntManager::IsBoardAwardedInCurrentPeriod(board)
                                      ? WeeklyHuntManager::GetTimeLeftForActivePeriod()
                                      : BoardManager::BoardExpirationTimespan(board);
        if (_timer) {
            _timer->SetTimerColors(GlobalColorsGenerated::DISCOUNT_STICKER_LABEL_COLOR.ToColor(),
                                   GlobalColorsGenerated::DISCOUNT_STICKER_COLOR.ToColor());
        }
        ShowTimer(true, timeLeft);
    }
}

void BoardScreen::ActivateEventRibbon(bool boardMatchesEvent) {
    if (!_eventRibbon) {
        return;
    }
    RibbonHelper::RibbonPayload payload;
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    if (event) {
        const ZTEventType type = event->GetEventType();
        // Only these two kinds of event put texts on the ribbon. For any other running event the
        // payload goes on as constructed, whatever the match says.
        if (type == ZTEventType::SpecialPowerBoard || type == ZTEventType::ExpiredLimitedBoard) {
            event->GetRibbonDescription(payload.line1, payload.line2, payload.line3);
            payload.shouldShow = boardMatchesEvent;
        }
    } else {
        // Without a running event the match alone decides, and the three lines keep their initial
        // values.
        payload.shouldShow = boardMatchesEvent;
    }
    _eventRibbon->Setup(payload);
}

void BoardScreen::ShowTimer(bool showTimer, Duration timeLeft) {
    if (!_timer) {
        return;
    }
    _timer->Owner().SetActive(showTimer);
    // The time left is used only when the timer shows, so callers that hide it may pass an empty
    // duration.
    if (showTimer) {
        _timer->StartTimer(timeLeft);
    } else {
        _timer->StopTimer();
    }
}

void BoardScreen::SetupThemes() {
    if (!_hoverboardThemeShifter) {
        return;
    }
    if (const HoverboardThemes::ThemeList* themes =
            HoverboardThemes::TryGetCustomThemesForBoard(BoardScreenManager::Instance().currentlyShownBoardId)) {
        _hoverboardThemeShifter->MakeCustomThemesAvailable(*themes);
    } else {
        // A board without themes switches the shifter off, so that the looks of the board shown
        // before do not stay on offer.
        _hoverboardThemeShifter->DisableThemeShifter();
    }
}

// The board under the character.

void BoardScreen::ShowHoverboardInMenu(bool willUpdateAnimation, bool willAllowSignatureAnimation,
                                       BoardAbility ability) {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        // The model is fitted to its stage as it is shown, before the texts say which one the board calls for.
        SetModelStages(BoardScreenManager::Instance().currentlyShownBoardId);
        models->ShowHoverboardMenuModel(BoardScreenManager::Instance().currentlyShownBoardId, ModelScreen::Boards,
                                        willUpdateAnimation, willAllowSignatureAnimation, ability);
    }
    // Outside the check above, so the texts are brought up to date even when there is no model
    // controller.
    UpdateUIElements();
}

void BoardScreen::OnThemeActiveStateChanged(BoardAbility ability) {
    ShowHoverboardInMenu(true, true, ability);
    // The models in the strip are built afresh, to take up the changed theme as the rider just
    // did.
    ShowHoverboardInScrollList();
}

void BoardScreen::ShowHoverboardInScrollList() {
    // While set, this forces RefreshBoards to rebuild and makes InitBoards keep the centre and the
    // rotations. It must be cleared again, or an ordinary rebuild would skip its own centring.
    _refreshingThemeInScrollList = true;
    RefreshBoards();
    _refreshingThemeInScrollList = false;
}

void BoardScreen::ClickedHoverboardTheme(int index) {
    BoardScreenManager& manager = BoardScreenManager::Instance();
    const BoardId board = manager.currentlyShownBoardId;
    // The index counts from 1 with 0 for the default look, while the themes count from 0: look 2
    // asks for theme 1.
    const bool owned = BoardManager::IsThemeOwned(board, HoverboardThemes::GetThemeIdentifier(board, index - 1));
    // A second click on the look already shown works as a press of the select button if the look
    // is owned. On a theme that is not owned it does nothing, and on the default look it goes on
    // as a first click would.
    if (index == manager.currentlyShownThemeIndex) {
        if (owned) {
            if (_boardSelectButton) {
                _boardSelectButton->OnClick();
            }
        } else if (index != 0) {
            return;
        }
    }
    manager.currentlyShownThemeIndex = index;
    if (_boardSelectButton) {
        _boardSelectButton->UpdateCurrentThemeIndex();
    }
    // Remembers for the next click whether this look was owned, and hands back the answer of the
    // click before.
    const bool previousOwned = std::exchange(_oldHoverboardOwned, owned);
    UpdateDisplayedModelWithTheme(board, index);
    // Going from one owned look to another needs no more than the update above. If either is not
    // owned, the board under the character is changed through the factory as well.
    if (previousOwned && owned) {
        return;
    }
    const Ref<UIModelController> models = UIModelController::Instance();
    const Ref<HoverboardModelPreviewFactory> factory = HoverboardModelPreviewFactory::Instance();
    if (!models || !factory) {
        return;
    }
    const Ref<CharacterModel> character = models->GetActiveCharacterModel(ModelScreen::Boards);
    // The change needs the character, the board object and the animation together; if one is
    // missing, the update already made has to do.
    if (!character || !character->GetHoverboardSceneObject() || !character->CharacterAnimation()) {
        return;
    }
    const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(board);
    // The ability comes from the theme only for an index within the list; the default look gives
    // None.
    const BoardAbility ability = index >= 1 && themes && index <= std::ssize(*themes)
                                     ? (*themes)[static_cast<std::size_t>(index - 1)].power
                                     : BoardAbility::None;
    factory->ChangeHoverboard(board, character->GetHoverboardSceneObject(), character->CharacterAnimation(), true, true,
                              ability);
}

void BoardScreen::UpdateDisplayedModelWithTheme(BoardId boardId, int themeIndex) {
    for (int slot = 0; slot < BoardManager::MAX_THEMES_PER_BOARD; ++slot) {
        const ThemeIdentifier theme = HoverboardThemes::GetThemeIdentifier(boardId, slot);
        const bool owned = BoardManager::IsThemeOwned(boardId, theme);
        const bool active = BoardManager::IsThemeActive(boardId, theme);
        const bool previewed = themeIndex >= 1 && slot == themeIndex - 1;
        // Other slots show if owned and active. The previewed slot shows unless it is owned but
        // switched off: with look 2, slot 1 shows while not yet owned or while active, and an
        // owned theme that has been switched off stays hidden.
        BoardManager::DisplayCustomSet(slot, previewed ? !(owned && !active) : owned && active);
    }
    // Comes after the loop, so that the rider is shown with all the slots already decided.
    ShowHoverboardInMenu(false, true, BoardAbility::None);
}

// Touches.

void BoardScreen::ScrollClicked(Vec2 position) {
    // A touch that the centerer does not answer with true ends here, without selecting or
    // sounding.
    if (!_centerer || !_centerer->CenterOnClosestChildAtPosition(position)) {
        return;
    }
    // A board that is not owned may be brought to the centre by touch but not selected. The board
    // asked about is the one that the manager holds as shown.
    if (!BoardManager::IsBoardOwned(BoardScreenManager::Instance().currentlyShownBoardId)) {
        return;
    }
    BoardManager::SelectCurrentlyShownBoard(Context::BoardScreen);
    if (So::Instance && _selectSound) {
        AudioClipInfo info;
        info.Clip = _selectSound;
        So::Instance->beginPlaySound(info);
    }
}

// Refreshing.

void BoardScreen::RefreshIfPopupNotActive() {
    // The request is not lost: EachFrame picks the flag up once the popup is gone.
    if (_popupActive) {
        BoardScreenManager::Instance().refreshBoardsWhenNotShowingPopup = true;
        return;
    }
    RefreshBoards();
    // Started through the shared helper instead of the screen's own StartRoutine, and handed a
    // reference to the screen instead of relying on `this`.
    CoroutineUtil::StartCoroutine(DelayedRefreshEventBoardAndUI(Ref<BoardScreen>(this)));
}

Routine BoardScreen::DelayedRefreshEventBoardAndUI(Ref<BoardScreen> screen) {
    co_await EndOfFrame();
    // The screen may have been destroyed during the wait, in which case there is nothing left to
    // refresh.
    if (screen) {
        screen->RefreshEventBoardAndUI();
    }
}

void BoardScreen::RefreshEventBoardAndUI() {
    // Runs first, so that the ribbon and the rider below are worked out from the board as
    // restored.
    ZTEventsManagerController::instance().RestoreBoardAfterEventIfNeeded();
    ActivateEventRibbon(_boardSelectButton && _boardSelectButton->DoesCurrentBoardMatchEvent());
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ActivateHoverboardModel(ModelScreen::Boards);
    }
    ShowHoverboardInMenu(true, false, BoardAbility::None);
}

void BoardScreen::OnLastPopupClosed() {
    // Show sets this when it had to leave the refresh out because of a popup. Clearing it here
    // keeps later popups from repeating the refresh.
    if (std::exchange(_refreshOnLastPopupClosed, false)) {
        RefreshEventBoardAndUI();
    }
}

// Showing and hiding.

void BoardScreen::Subscribe(bool subscribe) {
    // One list serves both directions, so a handler added here is also taken off in Hide. They all
    // point to this screen and should not be called while it is hidden.
    SetSubscribed(subscribe, UIScreenEvents::OnApplicationResumed, this, &BoardScreen::RefreshIfPopupNotActive);
    SetSubscribed(subscribe, ZTEventsManagerController::OnZTEventStartedHandler, this,
                  &BoardScreen::RefreshEventBoardAndUI);
    SetSubscribed(subscribe, ZTEventsManagerController::OnZTEventFinishedHandler, this,
                  &BoardScreen::RefreshEventBoardAndUI);
    BoardBundlePopupManager& bundle = BoardBundlePopupManager::instance();
    SetSubscribed(subscribe, bundle.onBoardBundleStartedHandler, this, &BoardScreen::RefreshEventBoardAndUI);
    SetSubscribed(subscribe, bundle.onBoardBundleExpiredHandler, this, &BoardScreen::RefreshEventBoardAndUI);
    // A selection changes neither the strip nor the model on show, so the texts and the button are
    // all that is refreshed.
    SetSubscribed(subscribe, BoardManager::boardSelected, this, &BoardScreen::UpdateUIElements);
    SetSubscribed(subscribe, BoardManager::themeActiveStateChanged, this, &BoardScreen::OnThemeActiveStateChanged);
    SetSubscribed(subscribe, UIScreenEvents::OnLastPopupClosed, this, &BoardScreen::OnLastPopupClosed);
}

void BoardScreen::Show() {
    Subscribe(true);
    // The strip comes before the texts, because a rebuild decides which board the manager holds as
    // shown.
    RefreshBoards();
    // Asks Navigation directly, since _popupActive is updated only by EachFrame and may be out of
    // date when the screen is shown.
    if (!PopupShowing()) {
        RefreshEventBoardAndUI();
    } else {
        _refreshOnLastPopupClosed = true;
    }
}

void BoardScreen::Hide() {
    Subscribe(false);
    if (const Ref<HoverboardModelPreviewFactory> factory = HoverboardModelPreviewFactory::Instance()) {
        // The factory is reached through a shared instance, so its effect and animator are reset
        // here and not left half-way by a hidden screen.
        factory->ResetTeleportFX();
        factory->ResetAnimator();
    }
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->DeactivateModelScreen(ModelScreen::Boards);
    }
}

void BoardScreen::GainFocus() {
    // Makes EachFrame show the rider and its texts again although the board in front is still the
    // same.
    BoardScreenManager::Instance().willResetBoardAnimation = true;
}

void BoardScreen::LoseFocus() {
    // Withdraws a request that no frame has answered yet, so that the rider is not shown again for
    // a screen without focus.
    BoardScreenManager::Instance().willResetBoardAnimation = false;
}

}  // namespace zemlin
