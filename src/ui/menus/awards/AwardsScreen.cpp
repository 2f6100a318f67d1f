/*
 * Shows the player's awards as a list whose containers are reused, with one kind each for title,
 * spacer, open award and finished award. Every refresh rebuilds the entries from AwardsManager,
 * hands them to the adapter and sets the adapter on the list again; GetContainer then makes and
 * binds the cells. Init creates the adapter, so it has to run before Show or GainFocus can fill
 * the list. The index of the first visible cell is kept when the screen hides or a login starts,
 * so that the list can return to it.
 */
#include "ui/menus/awards/AwardsScreen.h"

#include "data/earning/FacebookRewardsInfo.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "foundation/application/SafeArea.h"
#include "meta/awards/Award.h"
#include "meta/awards/AwardsManager.h"
#include "meta/awards/display/AwardFinishedCellHelper.h"
#include "ui/Navigation.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/ListTitleComponentHelper.h"
#include "ui/lists/Container.h"
#include "ui/lists/ScrollView.h"
#include "ui/menus/awards/AwardCellHelper.h"
#include "ui/social/login/FacebookSlideIn.h"

namespace zemlin {

ENGINE_REGISTER(AwardsScreen);

using TScrollView::Container;

namespace {
constexpr int TITLE_PANEL_WIDTH = 300;
}  // namespace

void AwardsScreen::Describe(TypeBuilder<AwardsScreen>& type) {
    type.Base<UIScreen>()
        .Field("_awardPrefab", &AwardsScreen::_awardPrefab)
        .Field("_finishedAwardPrefab", &AwardsScreen::_finishedAwardPrefab)
        .Field("_titlePrefab", &AwardsScreen::_titlePrefab)
        .Field("_spacerPrefab", &AwardsScreen::_spacerPrefab)
        .Field("_awardListView", &AwardsScreen::_awardListView)
        .Field("_scrollPanel", &AwardsScreen::_scrollPanel);
}

void AwardsScreen::Init() {
    UIScreen::Init();
    // What counts here is the prefabs and the screen; the entries are replaced at every
    // RefreshAwards.
    _adapter = MakeShared<AwardListAdapter>(AwardListAdapter::AwardListAdapterPayload{
        _contentList, _awardPrefab, _finishedAwardPrefab, _titlePrefab, this, _spacerPrefab});
    // The offsets are added to what the anchors already hold, so the flag keeps a second Init from
    // moving the panel's edges inwards twice.
    if (SafeArea::IsRestricted() && !_hasSetSafeAreaOffsetsIfNecessary && _scrollPanel) {
        _scrollPanel->SetAnchorOffset(Edge::Top, _scrollPanel->AnchorAt(Edge::Top).offset - SafeArea::OFFSET_TOP());
        _scrollPanel->SetAnchorOffset(Edge::Bottom,
                                      _scrollPanel->AnchorAt(Edge::Bottom).offset + SafeArea::OFFSET_BOTTOM());
        _hasSetSafeAreaOffsetsIfNecessary = true;
    }
}

void AwardsScreen::Show() {
    UIScreen::Show();
    // The anchors go first, so that the list is filled against the panel's current bounds.
    UpdateAnchors();
    RefreshAwards();
}

void AwardsScreen::GainFocus() {
    UIScreen::GainFocus();
    UpdateAnchors();
    RefreshAwards();
}

void AwardsScreen::Hide() {
    UIScreen::Hide();
    RememberFirstVisibleCell();
    // Collecting marks the award as in preview and then queues a popup. If the marks were cleared
    // while that popup shows, the flash would be lost before the player is back on the list.
    if (Navigation::IsShowingPopup()) {
        return;
    }
    // A preview plays once: the next showing finds every award in its plain state.
    for (const AwardCell& cell : _contentList) {
        if (cell.award) {
            cell.award->SetIsInPreview(false);
        }
    }
}

void AwardsScreen::RememberFirstVisibleCell() {
    if (!_awardListView) {
        return;
    }
    // When no container is visible, the index from before stays.
    if (const Shared<Container> first = _awardListView->GetFirstVisibleContainerOnScreen()) {
        _indexOnHide = first->positionIndex;
    }
}

void AwardsScreen::UpdateAnchors() {
    if (_scrollPanel) {
        _scrollPanel->UpdateAnchors();
    }
}

void AwardsScreen::RefreshAwards() {
    // The entries are rebuilt even if there is no adapter or list view yet.
    _containsCollectableAward = SetListContent();
    if (!_adapter || !_awardListView) {
        return;
    }
    _adapter->dataList() = _contentList;
    _awardListView->SetAdapter(_adapter);
    // The remembered place is restored only when nothing waits to be collected. Otherwise the list
    // stays where SetAdapter leaves it.
    if (!_containsCollectableAward) {
        _awardListView->SetSelection(_indexOnHide, TScrollView::ContainerPivot::Top, 0);
        _awardListView->StopOnCellEdge(_indexOnHide);
    }
}

bool AwardsScreen::SetListContent() {
    _contentList.clear();
    bool containsCollectible = false;
    const std::vector<Shared<Award>> awards = AwardsManager::instance().GetSortedListAwards(containsCollectible);
    // Two entries come before the awards, so the first award sits at index 2 of the list.
    _contentList.push_back({AwardCellType::Spacer, {}});
    _contentList.push_back({AwardCellType::Title, {}});
    for (const Shared<Award>& award : awards) {
        // An award in preview gets the open cell even if its state is Finished, because
        // AwardCellHelper is what plays the flash. The first refresh after the preview is cleared
        // gives it the finished cell.
        const bool finished = award->awardState() == AwardState::Finished && !award->isInPreview();
        _contentList.push_back({finished ? AwardCellType::FinishedAward : AwardCellType::Award, award});
    }
    return containsCollectible;
}

// Logging in to the social network from a locked award.

void AwardsScreen::FacebookLoginClicked() {
    // The login leads to FacebookStatusChanged, which rebuilds the list, so the place is saved
    // before it starts.
    RememberFirstVisibleCell();
    FacebookClicked();
}

void AwardsScreen::AfterLoggedIn() {
    // The slide-in is queued only when no reward was paid out for the login.
    if (!FacebookRewardsInfo::PayoutRewardIfPossible()) {
        QueueFacebookSlideIn(FacebookSlideInState::ConnectSucceeded);
    }
}

void AwardsScreen::FacebookStatusChanged(bool success) {
    BoardLogIn::FacebookStatusChanged(success);
    // The refresh is needed after a failure too: it binds the locked cells again and so brings
    // their login buttons back from the connecting look.
    RefreshAwards();
}

// The adapter.

AwardsScreen::AwardListAdapter::AwardListAdapter(AwardListAdapterPayload payload)
    : ListAdapter(std::move(payload.awardList)),
      _awardPrefab(std::move(payload.awardPrefab)),
      _finishedAwardPrefab(std::move(payload.finishedAwardPrefab)),
      _titlePrefab(std::move(payload.titlePrefab)),
      _screenReference(payload.screenReference),
      _spacerPrefab(std::move(payload.spacerPrefab)) {}

int AwardsScreen::AwardListAdapter::GetModelType(int index) const {
    // The cell type doubles as the model type. A value out of range counts as an award cell, which
    // matches the default branch that GetContainer builds from.
    const int type = static_cast<int>(GetDataItem(index).cellType);
    return type >= AWARD_TITLE_PREFAB && type <= AWARD_SPACER_PREFAB ? type : AWARD_CELL_PREFAB;
}

Shared<Container> AwardsScreen::AwardListAdapter::GetContainer(Shared<Container> container, int dataIndex,
                                                               bool isMeasurePass) {
    const AwardCell& cell = GetDataItem(dataIndex);
    // The helper is searched for once, when the container is made, and stored with it, so that a
    // reused container can be bound without another search. The spacer stores an empty set.
    if (!container) {
        AwardCellReferences references;
        switch (cell.cellType) {
            case AwardCellType::Title:
                container = MakeShared<Container>(_titlePrefab);
                references.awardTitleHelper =
                    container->prefabInstance->GetInChildren<ListTitleComponentHelper>(Inactive::Include);
                break;
            case AwardCellType::FinishedAward:
                container = MakeShared<Container>(_finishedAwardPrefab);
                references.awardFinishedCellHelper =
                    container->prefabInstance->GetInChildren<AwardFinishedCellHelper>(Inactive::Include);
                break;
            case AwardCellType::Spacer:
                container = MakeShared<Container>(_spacerPrefab);
                break;
            default:
                container = MakeShared<Container>(_awardPrefab);
                references.awardCellHelper =
                    container->prefabInstance->GetInChildren<AwardCellHelper>(Inactive::Include);
                break;
        }
        container->controlComponent = references;
    }
    // A measure pass gets the container unbound. Binding does more than fill in texts: InitCell
    // can start the flash with its sound and note on the award that it was played.
    if (isMeasurePass) {
        return container;
    }
    // This form of any_cast gives null instead of throwing when the container holds something
    // else.
    const auto* references = std::any_cast<AwardCellReferences>(&container->controlComponent);
    if (!references) {
        return container;
    }
    // A container of another kind lacks the helper that the entry needs, so the checks below leave
    // it unbound.
    switch (cell.cellType) {
        case AwardCellType::Title:
            if (references->awardTitleHelper) {
                references->awardTitleHelper->Setup(Strings::Get("AWARDS_TITLE"), ColorData::instance()->midnight,
                                                    TITLE_PANEL_WIDTH);
            }
            break;
        case AwardCellType::FinishedAward:
            if (references->awardFinishedCellHelper) {
                references->awardFinishedCellHelper->InitCell(cell.award);
            }
            break;
        case AwardCellType::Award:
            if (references->awardCellHelper) {
                references->awardCellHelper->InitCell(cell.award, _screenReference);
            }
            break;
        default:
            break;
    }
    return container;
}

}  // namespace zemlin
