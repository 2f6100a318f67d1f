/*
 * Runs a tournament page that is in one of four states: normal, results, offline or maintenance.
 * SetCurrentState chooses the state and its containers and must run before SetListContent, which
 * builds the rows from that state. Show subscribes to events and asks for a refresh; the
 * tournament event then ends loading and redraws everything, and Hide unsubscribes. The payout
 * flag on UIScreenController suppresses the refresh and scroll in Show, leaving the scroll and the
 * medal animation to the routines started by GainFocus. Rows live both in _contentList and in the
 * adapter, and only the adapter's copies are bound to cells.
 */
#include "ui/tournaments/TopRunOnlineScreen.h"

#include "data/catalogues/CharacterId.h"
#include "data/countries/CountryManager.h"
#include "data/options/AgeRestriction.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/Layers.h"
#include "foundation/application/SafeArea.h"
#include "foundation/frames/Timer.h"
#include "foundation/scene/TransformUtility.h"
#include "foundation/time/CDateTime.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/IPlayer.h"
#include "meta/tournaments/ITournament.h"
#include "meta/tournaments/TopRunEventsHandler.h"
#include "meta/tournaments/TopRunMaintenance.h"
#include "meta/tournaments/TopRunRewardHelper.h"
#include "meta/tournaments/TopRunRoot.h"
#include "presentation/avatar/CharacterScreenController.h"
#include "presentation/previews/CharacterModelPreviewFactory.h"
#include "social/SocialManager.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"
#include "ui/adjusters/TopCutOut.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/lists/Container.h"
#include "ui/lists/ScrollView.h"
#include "ui/models/UIModelController.h"
#include "ui/social/CellLook.h"
#include "ui/social/login/FacebookLoginPromotion.h"
#include "ui/tournaments/TopRunList.h"
#include "ui/tournaments/TopRunPlayerCell.h"
#include "ui/tournaments/TopRunStateHeaders.h"

namespace zemlin {

ENGINE_REGISTER(TopRunOnlineScreen);

namespace {

/// The list's bottom edge above the screen's own bottom bar, without and with the login promotion under it.
constexpr int LIST_BOTTOM = 84;
constexpr int PROMOTION_MARGIN = 75;
constexpr int OFFLINE_TOP_OFFSET = -5;
constexpr int MEDAL_DELAY_FRAMES = 5;
constexpr float MEDAL_DELAY_SECONDS = 0.5f;

// Where the maintenance character stands over its guide.
constexpr float CHARACTER_DEPTH = 1;
constexpr Vec3 CHARACTER_TURN{9, -165, 0};
constexpr Vec3 CHARACTER_SCALE{13, 13, 13};

/// Anchored edges would put a moved widget back where it was, so the move goes through them.
void MoveUp(Transform& node, int units) {
    // Both anchored edges shift by the same amount, so the widget keeps its height. The position
    // is moved directly only when neither edge has a target, or when there is no AnchoredRect at
    // all.
    AnchoredRect* rect = AnchoredRect::On(node);
    bool anchored = false;
    for (const Edge edge : {Edge::Bottom, Edge::Top}) {
        if (rect && rect->AnchorAt(edge).target) {
            rect->SetAnchorOffset(edge, rect->AnchorAt(edge).offset + units);
            anchored = true;
        }
    }
    if (!anchored) {
        node.SetLocalPosition(node.LocalPosition() + Vec3(0, static_cast<float>(units), 0));
    }
}

// Without a screen controller this reads as false, and the page takes its ordinary refresh path.
bool JustPaidOutTopRun() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return screens && screens->justPaidOutTopRun;
}

void SetJustPaidOutTopRun(bool value) {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->justPaidOutTopRun = value;
    }
}

}  // namespace

void TopRunOnlineScreen::Describe(TypeBuilder<TopRunOnlineScreen>& type) {
    type.Base<UIScreen>()
        .Field("_titleLabel", &TopRunOnlineScreen::_titleLabel)
        .Field("_flagSprite", &TopRunOnlineScreen::_flagSprite)
        .Field("_countryLabel", &TopRunOnlineScreen::_countryLabel)
        .Field("_countryLayout", &TopRunOnlineScreen::_countryLayout)
        .Field("_playerPrefab", &TopRunOnlineScreen::_playerPrefab)
        .Field("_rankHeaderPrefab", &TopRunOnlineScreen::_rankHeaderPrefab)
        .Field("_spaceCell", &TopRunOnlineScreen::_spaceCell)
        .Field("_emptyCell", &TopRunOnlineScreen::_emptyCell)
        .Field("_facebookLoginContent", &TopRunOnlineScreen::_facebookLoginContent)
        .Field("_normalStateContainer", &TopRunOnlineScreen::_normalStateContainer)
        .Field("_resultStateContainer", &TopRunOnlineScreen::_resultStateContainer)
        .Field("_normalStateHelper", &TopRunOnlineScreen::_normalStateHelper)
        .Field("_offlineState", &TopRunOnlineScreen::_offlineState)
        .Field("loadingOverlay", &TopRunOnlineScreen::loadingOverlay)
        .Field("_topRunListView", &TopRunOnlineScreen::_topRunListView)
        .Field("_scrollPanel", &TopRunOnlineScreen::_scrollPanel)
        .Field("_globalStateNormal", &TopRunOnlineScreen::_globalStateNormal)
        .Field("_globalStateMaintenance", &TopRunOnlineScreen::_globalStateMaintenance)
        .Field("_maintenanceLabel1", &TopRunOnlineScreen::_maintenanceLabel1)
        .Field("_maintenanceLabel2", &TopRunOnlineScreen::_maintenanceLabel2)
        .Field("_maintenanceLabel3", &TopRunOnlineScreen::_maintenanceLabel3)
        .Field("_maintenanceLabelLayout", &TopRunOnlineScreen::_maintenanceLabelLayout)
        .Field("_maintenanceCharacterGuide", &TopRunOnlineScreen::_maintenanceCharacterGuide);
}

// Returns the complete offset and not a change to it, so applying it repeatedly does not add the
// safe area twice.
int TopRunOnlineScreen::ListBottomWithoutPromotion() const {
    return LIST_BOTTOM + (SafeArea::IsRestricted() ? SafeArea::OFFSET_BOTTOM() : 0);
}

// A promotion 120 high puts the list's bottom at 195, plus the safe area's bottom offset on
// restricted screens.
int TopRunOnlineScreen::ListBottomAbovePromotion(int promotionHeight) const {
    return promotionHeight + PROMOTION_MARGIN + (SafeArea::IsRestricted() ? SafeArea::OFFSET_BOTTOM() : 0);
}

void TopRunOnlineScreen::Init() {
    if (AdjustsForSafeArea() && SafeArea::IsRestricted() && _scrollPanel) {
        // This adds to the offset already there, so running it a second time would raise the list
        // again.
        _scrollPanel->SetAnchorOffset(Edge::Bottom,
                                      _scrollPanel->AnchorAt(Edge::Bottom).offset + SafeArea::OFFSET_BOTTOM());
        // The title, its country, the state headers and the list hang from the page's top: the page comes down
        // under the top bar that the notch has lowered, and the title with it, over its country.
        if (_titleLabel) {
            // The object lowered is two levels above the title, so everything below that node
            // comes down together.
            LowerUnderTopCutOut(Ref<SceneObject>(&_titleLabel->Node().Parent()->Parent()->Owner()));
        }
        if (_facebookLoginContent) {
            MoveUp(_facebookLoginContent->Node(), SafeArea::OFFSET_BOTTOM());
        }
    }
    // Hidden before the rows are built, since SetListContent shows the promotion only when there
    // is an own row and otherwise leaves it untouched.
    SetShown(_facebookLoginContent, false);
    SetListContent();
    // The adapter receives a copy of the rows; later changes to _contentList reach it only through
    // dataList() or SetNewDataList.
    _adapter = MakeShared<TopRunListAdapter>(_contentList, _playerPrefab, _rankHeaderPrefab, _spaceCell, _emptyCell);
}

void TopRunOnlineScreen::Show() {
    // Each subscription made here has its removal in Hide, and the two lists must stay in step.
    TopRunEventsHandler::instance().OnTopRunChangedEvent.Add(this, &TopRunOnlineScreen::TournamentChanged);
    if (const Shared<IManager> manager = TopRunRoot::manager()) {
        manager->playerInfoChanged.Add(this, &TopRunOnlineScreen::OnPlayerChanged);
    }
    UIScreenEvents::OnApplicationResumed.Add(this, &TopRunOnlineScreen::OnApplicationResumed);
    // Makes a missing tournament appear as loading, and not as try-again or maintenance, until
    // TournamentChanged clears it.
    _isLoading = true;
    SetCurrentState();
    // After a payout the page keeps the tournament it has: no refresh and no overlay, so the medal
    // can be animated on the existing rows.
    if (!JustPaidOutTopRun()) {
        ShowLoadingOverlay(true);
        RefreshOrFetchNewTournament();
    }
    SetListContent();
    if (_adapter) {
        // The rows are assigned without a notification, because SetAdapter below hands the whole
        // adapter to the list.
        _adapter->dataList() = _contentList;
    }
    SetScreenTop_UI();
    // SetListContent may have moved the panel's bottom edge, so the anchors are brought up to date
    // before the list gets its adapter and the scroll reads the clip size.
    ForceUpdateAnchors();
    if (_topRunListView && _adapter) {
        _topRunListView->SetAdapter(_adapter);
    }
    // Scrolling measures a visible cell, so it comes after SetAdapter. In the payout case
    // RefreshAdapterListDelayed scrolls later.
    if (!JustPaidOutTopRun()) {
        ScrollToMyPosition();
    }
}

void TopRunOnlineScreen::Hide() {
    TopRunEventsHandler::instance().OnTopRunChangedEvent.Remove(this, &TopRunOnlineScreen::TournamentChanged);
    if (const Shared<IManager> manager = TopRunRoot::manager()) {
        manager->playerInfoChanged.Remove(this, &TopRunOnlineScreen::OnPlayerChanged);
    }
    UIScreenEvents::OnApplicationResumed.Remove(this, &TopRunOnlineScreen::OnApplicationResumed);
    ShowLoadingOverlay(false);
    // Clears a payout that never gained focus, so the next Show refreshes as usual.
    SetJustPaidOutTopRun(false);
    // A character still loading is not cancelled; OnMaintenanceCharacterLoaded destroys it on
    // arrival if the screen is inactive.
    DestroyMaintenanceCharacterModel();
}

void TopRunOnlineScreen::GainFocus() {
    if (JustPaidOutTopRun()) {
        // The two routines run side by side. Five frames take about 0.08 seconds at 60 frames a
        // second, so the list has normally been refilled and scrolled before the medal's half
        // second is over.
        StartRoutine(RefreshAdapterListDelayed(MEDAL_DELAY_FRAMES));
        StartRoutine(AnimateMedalAfterSeconds(MEDAL_DELAY_SECONDS));
    }
}

void TopRunOnlineScreen::ShowLoadingOverlay(bool shown) {
    SetShown(loadingOverlay, shown);
}

void TopRunOnlineScreen::ForceUpdateAnchors() {
    if (_scrollPanel) {
        _scrollPanel->UpdateAnchors();
    }
}

void TopRunOnlineScreen::SetCurrentState() {
    // Any earlier character goes first, whichever state comes next; the maintenance branch asks
    // for a new one.
    DestroyMaintenanceCharacterModel();
    const Shared<IManager> manager = TopRunRoot::manager();
    if (manager && manager->tournament()) {
        // Results are a variant of the normal state: the normal container stays visible and the
        // result container is added to it.
        _currentState = TopRunRewardHelper::ShouldShowResults() ? TopRunStates::Results : TopRunStates::Normal;
        if (_scrollPanel && _normalStateContainer) {
            const float offset =
                _currentState == TopRunStates::Results ? SCROLL_PANEL_RESULTS_OFFSET : SCROLL_PANEL_NORMAL_OFFSET;
            // The list hangs from the normal container in both states. The offset of -55 instead
            // of -5 starts it 50 units lower when results are shown.
            _scrollPanel->SetAnchor(Edge::Top, {.target = Ref<Transform>(&_normalStateContainer->Node()),
                                                .fraction = 0,
                                                .offset = static_cast<int>(offset)});
        }
        SetShown(_resultStateContainer, _currentState == TopRunStates::Results);
        SetShown(_normalStateContainer, true);
        SetShown(_offlineState, false);
        if (_normalStateHelper) {
            _normalStateHelper->InitNormalState();
        }
    } else if (_isLoading || !TopRunMaintenance::IsActive()) {
        // Loading outranks maintenance: while _isLoading is set this branch is taken even if
        // maintenance is active. The maintenance page appears only once loading has ended without
        // a tournament.
        _currentState = TopRunStates::Offline;
        if (_scrollPanel && _offlineState) {
            _scrollPanel->SetAnchor(
                Edge::Top,
                {.target = Ref<Transform>(&_offlineState->Node()), .fraction = 0, .offset = OFFLINE_TOP_OFFSET});
        }
        SetShown(_resultStateContainer, false);
        SetShown(_normalStateContainer, false);
        SetShown(_offlineState, true);
        // Inactive children are searched too, so the helper is found even when its object is
        // switched off.
        if (const Ref<TopRunOfflineStateHelper> offline =
                _offlineState ? _offlineState->GetInChildren<TopRunOfflineStateHelper>(Inactive::Include) : nullptr) {
            offline->SetState(_isLoading ? TopRunOfflineStateHelper::OfflineState::Loading
                                         : TopRunOfflineStateHelper::OfflineState::TryAgain,
                              Ref<TopRunOnlineScreen>(this));
        }
    } else {
        // Build gives no rows for this state, so the labels and the character are the page's
        // content.
        _currentState = TopRunStates::OfflineMaintenance;
        SetShown(_resultStateContainer, false);
        SetShown(_normalStateContainer, false);
        SetShown(_offlineState, false);
        SetMaintenanceLabels();
        CreateMaintenanceCharacterModel();
    }
    // The outer containers are switched last, from the state chosen above, so exactly one of the
    // two is asked to show.
    SetShown(_globalStateMaintenance, _currentState == TopRunStates::OfflineMaintenance);
    SetShown(_globalStateNormal, _currentState != TopRunStates::OfflineMaintenance);
}

void TopRunOnlineScreen::RefreshOrFetchNewTournament() {
    TopRunRewardHelper::RefreshPendingResults();
    const Shared<IManager> manager = TopRunRoot::manager();
    if (!manager) {
        return;
    }
    const Shared<ITournament> tournament = manager->tournament();
    const DateTime next = manager->nextTournamentFetchTime();
    // The next tournament is fetched only when the current one has its result and a fetch time is
    // set and past; DateTime::Min() counts as not set. With a fetch time of 12:00, a clock at
    // 12:01 and no result yet, the current tournament is refreshed instead.
    if (tournament && next != DateTime::Min() && next < CDateTime::UtcNow() && tournament->hasResult()) {
        manager->FetchNextTournament();
    } else {
        manager->RefreshTournament();
    }
}

// Besides building rows this can move the panel's bottom edge and toggle the promotion. It does
// not touch the adapter, so callers have to pass the rows on.
void TopRunOnlineScreen::SetListContent() {
    const Shared<IManager> manager = TopRunRoot::manager();
    _contentList = TopRunList::Build(_currentState, manager.Get());
    bool isFacebookButtonAdded = false;
    // Without an own row, as in the offline and maintenance states, the promotion and the panel's
    // bottom stay as they were.
    if (TopRunList::GetMyIndexInTheList(_contentList) >= 0) {
        AddFacebookButtonAfterMe(isFacebookButtonAdded);
    }
}

void TopRunOnlineScreen::AddFacebookButtonAfterMe(bool& isFacebookButtonAdded) {
    if (isFacebookButtonAdded) {
        return;
    }
    const Ref<SocialManager> social = SocialManager::instance();
    // A logged-in or age-restricted player gets no promotion, and the list takes its space. A
    // missing SocialManager counts as not logged in.
    if ((social && social->facebookIsLoggedIn()) || AgeRestriction::isRestricted()) {
        if (_scrollPanel) {
            _scrollPanel->SetAnchorOffset(Edge::Bottom, ListBottomWithoutPromotion());
        }
        SetShown(_facebookLoginContent, false);
        return;
    }
    isFacebookButtonAdded = true;
    if (_scrollPanel && _facebookLoginContent) {
        const Ref<Widget> promotion = _facebookLoginContent->Owner().Get<Widget>();
        // A promotion without a Widget counts as 0 high, which leaves only the margin and the safe
        // area below the list.
        const int height = promotion ? promotion->Height() : 0;
        _scrollPanel->SetAnchorOffset(Edge::Bottom, ListBottomAbovePromotion(height));
    }
    SetShown(_facebookLoginContent, true);
    if (_facebookLoginContent) {
        _facebookLoginContent->Init(UIScreens::TOPRUN_SCREEN, {});
    }
}

void TopRunOnlineScreen::SetScreenTop_UI() {
    if (_titleLabel) {
        _titleLabel->SetText(Strings::Get("TOPRUN_TITLE"));
        _titleLabel->SetColor(PaletteColor(&ColorData::midnight));
    }
    // Read on each call, so a changed tournament country shows up at the next redraw.
    const Country country = CountryManager::instance().GetCurrentTournamentCountry();
    if (_flagSprite) {
        _flagSprite->SetSpriteName(country.flag);
    }
    if (_countryLabel) {
        _countryLabel->SetText(Text::ToUpper(Strings::Get(country.displayNameID)));
        _countryLabel->SetColor(PaletteColor(&ColorData::peacock));
    }
    // Aligned last, because the new country name can change the label's width.
    Align(_countryLayout);
}

void TopRunOnlineScreen::ScrollToMyPosition() {
    const int mine = TopRunList::GetMyIndexInTheList(_contentList);
    // With the own row at index 7 the list scrolls to index 5. At index 0 or 1, or at -1 for no
    // own row, the result is negative and the list stays where it is.
    const int position = mine - POSITION_OFFSET_IN_LIST;
    if (position < 0 || !_topRunListView) {
        return;
    }
    const Shared<TScrollView::Container> first = _topRunListView->GetFirstVisibleContainerOnScreen();
    if (!first || !_scrollPanel) {
        return;
    }
    // The first visible cell stands in for a row's height: a clip height of 800 and a cell of 100
    // give an offset of 300.
    _topRunListView->SetSelection(position, TScrollView::ContainerPivot::Top,
                                  _scrollPanel->ClipSize().y / 2 - first->height);
    _topRunListView->StopOnCellEdge(mine);  // Near the list's end no row is left cut in half under the header.
}

// Nothing is compared here: whenever there is an adapter, the rows are rebuilt and replaced. The
// scroll and the removal of the overlay happen even without one.
void TopRunOnlineScreen::RefreshAdapterIfDataChanged() {
    if (_adapter) {
        SetListContent();
        _adapter->SetNewDataList(_contentList);
        SetScreenTop_UI();
        ForceUpdateAnchors();
    }
    ScrollToMyPosition();
    ShowLoadingOverlay(false);
}

void TopRunOnlineScreen::TournamentChanged(const TopRunEventsHandler& /*sender*/,
                                           const TournamentChangedEventArgs& /*args*/) {
    const Shared<IManager> manager = TopRunRoot::manager();
    // Events that come while the manager is still refreshing are ignored, so loading and its
    // overlay last until an event arrives after the refresh.
    if (!Owner().IsActive() || (manager && manager->isRefreshing())) {
        return;
    }
    // Has to be cleared before SetCurrentState, or a missing tournament would go on showing as
    // loading. Pending results are likewise refreshed before SetCurrentState asks whether to show
    // them.
    _isLoading = false;
    TopRunRewardHelper::RefreshPendingResults();
    SetCurrentState();
    RefreshAdapterIfDataChanged();
}

void TopRunOnlineScreen::OnPlayerChanged(const IManager& /*sender*/, const PlayerInfoChangedEventArgs& args) {
    if (!args.player) {
        return;
    }
    // The adapter's rows are the ones bound to cells, so only they know which cell to redraw.
    for (TopRunCell& row : _adapter ? _adapter->dataList() : _contentList) {
        if (row.player && row.player->publicKey() == args.player->publicKey()) {
            // Only this row's player changes. Its place, rank and stripe stay until the rows are
            // next rebuilt, even if the new data has another score. The search ends at the first
            // matching key.
            row.player = args.player;
            row.UpdateCell();
            return;
        }
    }
}

// Follows the start of Show but leaves the list's rows alone; they are replaced when
// TournamentChanged arrives. With a payout pending, neither overlay nor refresh is started.
void TopRunOnlineScreen::OnApplicationResumed() {
    _isLoading = true;
    if (!JustPaidOutTopRun()) {
        ShowLoadingOverlay(true);
    }
    SetCurrentState();
    if (!JustPaidOutTopRun()) {
        RefreshOrFetchNewTournament();
    }
}

Routine TopRunOnlineScreen::RefreshAdapterListDelayed(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        co_await EndOfFrame();
    }
    if (_adapter) {
        // The existing _contentList is sent again, not rebuilt. Its rows have never been bound, so
        // after this only freshly bound rows know a cell.
        _adapter->SetNewDataList(_contentList);
    }
    ScrollToMyPosition();
    ShowLoadingOverlay(false);
}

Routine TopRunOnlineScreen::AnimateMedalAfterSeconds(float seconds) {
    // Cleared before the wait, so gaining focus again during the delay does not start the routines
    // a second time.
    SetJustPaidOutTopRun(false);
    co_await Seconds(seconds);
    const int own = TopRunList::GetMyIndexInTheList(_contentList);
    if (own < 0 || !_adapter) {
        co_return;
    }
    for (const TopRunCell& row : _adapter->dataList()) {
        // Cells are reused, so a row may still point at a cell that now shows somebody else. The
        // cell itself is asked whether it shows the local user, and rows that were never bound are
        // skipped.
        if (row.topRunPlayerCellScript && row.topRunPlayerCellScript->IsLocalUser()) {
            row.topRunPlayerCellScript->AnimateMedalIfNeeded();
            co_return;
        }
    }
}

void TopRunOnlineScreen::SetMaintenanceLabels() {
    std::string line1, line2, line3;
    TopRunMaintenance::GetMessage(line1, line2, line3);
    SetText(_maintenanceLabel1, line1);
    SetText(_maintenanceLabel2, line2);
    SetText(_maintenanceLabel3, line3);
    // Aligned after all three texts are set, so the layout works with their final sizes.
    Align(_maintenanceLabelLayout);
}

void TopRunOnlineScreen::CreateMaintenanceCharacterModel() {
    // SetCurrentState can run again while a character is loading; the waiting flag keeps that from
    // requesting a second one.
    if (_maintenanceCharacter || _awaitingMaintenanceCharacter) {
        return;
    }
    if (const Ref<CharacterModelPreviewFactory> factory = CharacterModelPreviewFactory::Instance()) {
        // Set before the request, so that a callback arriving during the call can clear it. Set
        // afterwards, it would stay true and block later requests.
        _awaitingMaintenanceCharacter = true;
        factory->GetSimpleScreenModel(CharacterId::slick, 0, {this, &TopRunOnlineScreen::OnMaintenanceCharacterLoaded});
    }
}

void TopRunOnlineScreen::OnMaintenanceCharacterLoaded(Ref<CharacterScreenController> character) {
    // Cleared even when no character came, so a later switch to maintenance can try again.
    _awaitingMaintenanceCharacter = false;
    if (!character) {
        return;
    }
    const Ref<UIModelController> models = UIModelController::Instance();
    // The state may have changed or the screen may have been hidden during loading. The arriving
    // model is then destroyed with its whole object, since nothing here would keep a reference to
    // it.
    if (_currentState != TopRunStates::OfflineMaintenance || !Owner().IsActive() || !models ||
        !models->TutorialPopupAnchor) {
        Destroy(Ref<Object>(&character->Owner()));
        return;
    }
    _maintenanceCharacter = character;
    Transform& model = character->Node();
    TransformUtility::SetLayerRecursively(model, Layers::Instance()._3DGUI);
    // The parent is set first and the local placement reset after it, so the model starts exactly
    // at the anchor.
    model.SetParent(Ref<Transform>(&models->TutorialPopupAnchor->Node()), Keep::LocalPlacement);
    model.SetLocalPosition({});
    model.SetLocalEuler({});
    model.SetLocalScale({1, 1, 1});
    character->SetFreeze(0);
    // The character may be destroyed before the next frame, which is why
    // PositionMaintenanceCharacter tests for it again.
    Timer::ExecuteNextFrame({this, &TopRunOnlineScreen::PositionMaintenanceCharacter});
}

void TopRunOnlineScreen::PositionMaintenanceCharacter() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!_maintenanceCharacter || !_maintenanceCharacterGuide || !screens || !screens->Camera2DNormal ||
        !screens->Camera3D) {
        return;
    }
    // The guide and the character are seen by different cameras, so the guide's place is carried
    // over through screen coordinates. A guide at (300, 400) on screen puts the model where the 3D
    // camera also shows (300, 400). The depth is replaced because the 2D camera's value does not
    // apply to the 3D one.
    Vec3 screenPoint = screens->Camera2DNormal->WorldToScreen(_maintenanceCharacterGuide->Node().Position());
    screenPoint.z = CHARACTER_DEPTH;
    Transform& model = _maintenanceCharacter->Node();
    model.SetPosition(screens->Camera3D->ScreenToWorld(screenPoint));
    // Turn and scale are local to the anchor the model was attached to, and replace the neutral
    // values set on loading.
    model.SetLocalEuler(CHARACTER_TURN);
    model.SetLocalScale(CHARACTER_SCALE);
}

void TopRunOnlineScreen::DestroyMaintenanceCharacterModel() {
    if (_maintenanceCharacter) {
        Destroy(Ref<Object>(&_maintenanceCharacter->Owner()));
    }
    // Clearing the reference lets CreateMaintenanceCharacterModel request a new character. The
    // waiting flag is left alone, as a pending request still delivers its callback.
    _maintenanceCharacter = nullptr;
}

}  // namespace zemlin
