/*
 * Shows a scrolling list of friends, placeholders and extras, arranged by the social log-in of the
 * player. SetListContent turns the log-in state into cells, ReloadFriends hands a copy of them to
 * the adapter, and the adapter makes a row for a cell or fits an existing one to it. Showing the
 * screen, changed friends, a resumed application and a successful log-in each rebuild the whole
 * list rather than alter it. Friend and placeholder rows then fill themselves through
 * FriendHelperCrew.
 */
#include "ui/social/crew/FriendsOnlineScreen.h"

#include <algorithm>

#include "data/earning/FacebookRewardsInfo.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "foundation/application/SafeArea.h"
#include "foundation/frames/CoroutineUtil.h"
#include "save/facades/UserSave.h"
#include "social/SocialManager.h"
#include "social/friends/CollectCoinsDummy.h"
#include "social/friends/Friend.h"
#include "ui/UIScreenEvents.h"
#include "ui/adjusters/TopCutOut.h"
#include "ui/helpers/IfSet.h"
#include "ui/lists/Container.h"
#include "ui/lists/ScrollView.h"
#include "ui/social/CellLook.h"
#include "ui/social/crew/FriendHelperCrew.h"
#include "ui/social/login/FacebookLoginPromotion.h"
#include "ui/social/login/FacebookSlideIn.h"

namespace zemlin {

ENGINE_REGISTER(FriendsOnlineScreen);

using TScrollView::Container;
using State = CollectCoinsScreenManager::CollectCoinsScreenState;
using Type = CollectCoinsCellType;

namespace {

constexpr const char* PROMOTION_LOCATION = "FriendsUI";

}  // namespace

void FriendsOnlineScreen::Describe(TypeBuilder<FriendsOnlineScreen>& type) {
    type.Base<UIScreen>()
        .Field("_friendPrefab", &FriendsOnlineScreen::_friendPrefab)
        .Field("_facebookContentObject", &FriendsOnlineScreen::_facebookContentObject)
        .Field("_recommendPrefab", &FriendsOnlineScreen::_recommendPrefab)
        .Field("_spacePrefab", &FriendsOnlineScreen::_spacePrefab)
        .Field("_crewHeader", &FriendsOnlineScreen::_crewHeader)
        .Field("_collectCoinsListView", &FriendsOnlineScreen::_collectCoinsListView)
        .Field("_scrollPanel", &FriendsOnlineScreen::_scrollPanel)
        .Field("_lockContent", &FriendsOnlineScreen::_lockContent);
}

// Showing.

void FriendsOnlineScreen::Init() {
    UIScreen::Init();
    HandleSafeArea();
    // The adapter's constructor takes the list by value, so the content has to be built first, and
    // later changes to _contentList don't reach the adapter by themselves.
    SetListContent();
    _adapter = MakeShared<CollectCoinsListAdapter>(_contentList, _friendPrefab, _recommendPrefab, _spacePrefab);
}

void FriendsOnlineScreen::HandleSafeArea() {
    if (SafeArea::IsRestricted() && _scrollPanel) {
        // The list comes down with its card, under the top bar that the notch has lowered.
        if (_crewHeader) {
            LowerUnderTopCutOut(Ref<SceneObject>(&_crewHeader->Node().Parent()->Owner()));
        }
        _scrollPanel->SetAnchorOffset(Edge::Bottom,
                                      _scrollPanel->AnchorAt(Edge::Bottom).offset + SafeArea::OFFSET_BOTTOM());
    }
    UpdateAnchors();
}

void FriendsOnlineScreen::Show() {
    UIScreen::Show();
    // Both handlers are removed again in Hide, so a hidden screen doesn't rebuild its list on
    // these events; a handler added here needs its removal there.
    SocialManager::friendsChangedHandler.Add(this, &FriendsOnlineScreen::ReloadFriends);
    UIScreenEvents::OnApplicationResumed.Add(this, &FriendsOnlineScreen::ReloadFriends);
    if (const Ref<SocialManager> social = SocialManager::instance()) {
        social->UpdateFriendScores({this, &FriendsOnlineScreen::OnFriendScoresUpdated});
    }
    ReloadFriends();
    SetText(_crewHeader, Strings::Get(StringID::COLLECT_TITLE));
}

void FriendsOnlineScreen::Hide() {
    UIScreen::Hide();
    SocialManager::friendsChangedHandler.Remove(this, &FriendsOnlineScreen::ReloadFriends);
    UIScreenEvents::OnApplicationResumed.Remove(this, &FriendsOnlineScreen::ReloadFriends);
    DropLogIn();
}

void FriendsOnlineScreen::ReloadFriends() {
    SetListContent();
    UpdateAnchors();
    if (_collectCoinsListView && _adapter) {
        // Replaces the adapter's own copy, and with it each cell's OnUpdateCell, which is empty
        // again until GetContainer binds a row.
        _adapter->dataList() = _contentList;
        _collectCoinsListView->SetAdapter(_adapter);
    }
    if (_collectCoinsListView) {
        // One cell with disableScrolling stops dragging between the rows of the whole list; an
        // empty list permits it, since none_of holds for no cells.
        AllowDraggingBetweenRows(_collectCoinsListView->Owner(),
                                 std::ranges::none_of(_contentList, &CollectCoinsCell::disableScrolling));
    }
}

void FriendsOnlineScreen::UpdateAnchors() {
    if (_crewHeader) {
        _crewHeader->UpdateAnchors();
    }
    if (_scrollPanel) {
        _scrollPanel->UpdateAnchors();
    }
}

// Building the list.

void FriendsOnlineScreen::SetListContent() {
    // The Add methods append, so without this a reload would double the rows.
    ResetFriendList();
    const State state = CollectCoinsScreenManager::Instance().screenState();
    if (state == State::Offline) {
        SetOfflineContent();
    } else {
        SetOnlineContent(state);
    }
}

void FriendsOnlineScreen::ResetFriendList() {
    _contentList.clear();
}

// Real friends are left out here even if some are known; placeholders stand in for them, including
// collected ones that have progress to show.
void FriendsOnlineScreen::SetOfflineContent() {
    int nElements = 0;
    SetActiveFacebookLoginButton(true);
    AddDummiesToList(nElements, false);
    AddOverlayAndLockList(true);
}

void FriendsOnlineScreen::SetOnlineContent(State state) {
    const Ref<SocialManager> social = SocialManager::instance();
    const std::vector<Shared<Friend>> friends = social ? social->FriendsSortedByCash() : std::vector<Shared<Friend>>();
    // Runs on through the calls below, so the stripes continue from one group to the next: after
    // three placeholders coloured dark, clear, dark, the first friend gets 3 and is clear.
    int nElements = 0;
    // Enough Game Center friends make a list of their own, unlocked and without placeholders,
    // while the log-in promotion stays up.
    if (state == State::GameCenter &&
        static_cast<int>(friends.size()) >= CollectCoinsScreenManager::GCFriendsThreshold) {
        AddFriendsToList(friends, nElements, false);
        AddOverlayAndLockList(false);
        AddSpaceToList();
        SetActiveFacebookLoginButton(true);
    } else if (state == State::Facebook || state == State::FacebookAndGamecenter) {
        AddDummiesToList(nElements, true);
        AddFriendsToList(friends, nElements, false);
        AddOverlayAndLockList(false);
        if (social && social->facebookDialogsSupported()) {
            AddRecommendButtonToList(nElements);
        }
        AddSpaceToList();
        SetActiveFacebookLoginButton(false);
    } else {
        // Game Center with too few friends ends here, as does any online state not named above.
        // Friends come before the placeholders, and their cells forbid dragging.
        AddFriendsToList(friends, nElements, true);
        AddDummiesToList(nElements, false);
        AddOverlayAndLockList(true);
        AddSpaceToList();
        SetActiveFacebookLoginButton(true);
    }
}

void FriendsOnlineScreen::AddDummiesToList(int& nElements, bool onlyCollectible) {
    const std::vector<CollectCoinsDummy>& dummies = UserSave::collectCoinsDummyData();
    for (int index = 0; index < static_cast<int>(dummies.size()); ++index) {
        const CollectCoinsDummy& dummy = dummies[index];
        // An uncollected placeholder is always listed. A collected one with a progress of 10
        // appears under the lock but not in the Facebook list, and one with 0 appears in neither.
        const bool taken = !dummy.hasBeenCollected || (!onlyCollectible && dummy.fakeProgress > 0);
        if (!taken) {
            continue;
        }
        CollectCoinsCell cell;
        cell.cellType = Type::DUMMYFRIEND;
        // The place in the saved list, not among the listed ones: if entry 0 is skipped, entry 1
        // still stores 1, which is what FriendHelperCrew looks up.
        cell.dummyFriend = index;
        cell.useDarkColour = nElements % 2 == 0;
        ++nElements;
        _contentList.push_back(cell);
    }
}

void FriendsOnlineScreen::AddFriendsToList(const std::vector<Shared<Friend>>& friends, int& nElement, bool lockList) {
    for (const Shared<Friend>& each : friends) {
        CollectCoinsCell cell;
        cell.cellType = Type::FRIEND;
        cell.friend_ = each;
        cell.useDarkColour = nElement % 2 == 0;
        cell.disableScrolling = lockList;
        ++nElement;
        _contentList.push_back(cell);
    }
}

void FriendsOnlineScreen::AddRecommendButtonToList(int& nElements) {
    CollectCoinsCell cell;
    cell.cellType = Type::RECOMMEND_BUTTON;
    ++nElements;
    _contentList.push_back(cell);
}

void FriendsOnlineScreen::AddSpaceToList() {
    CollectCoinsCell cell;
    cell.cellType = Type::SPACE;
    _contentList.push_back(cell);
}

void FriendsOnlineScreen::SetActiveFacebookLoginButton(bool active) {
    if (!_facebookContentObject) {
        return;
    }
    _facebookContentObject->Owner().SetActive(active);
    if (active) {
        _facebookContentObject->Init(PROMOTION_LOCATION, {this, &FriendsOnlineScreen::FacebookClicked});
    } else {
        SetShown(_facebookContentObject->reconnectContent(), false);
    }
}

// Switches the overlay alone. Dragging depends on the cells' disableScrolling, and each friend or
// placeholder row tests the log-in itself before it enables its collect button.
void FriendsOnlineScreen::AddOverlayAndLockList(bool enable) {
    SetShown(_lockContent, enable);
}

// A log-in from the screen.

void FriendsOnlineScreen::AfterLogInRefused() {
    // Nothing will answer. The rebuild at the end of the frame gives the log-in button back its look.
    CoroutineUtil::StartCoroutine(CoroutineUtil::ExecuteActionNextFrame({this, &FriendsOnlineScreen::ReloadFriends}));
}

void FriendsOnlineScreen::AfterLoggedIn() {
    // The slide-in is queued when no reward was paid; the reload follows either way, since the new
    // log-in state may call for another arrangement of the list.
    if (!FacebookRewardsInfo::PayoutRewardIfPossible()) {
        QueueFacebookSlideIn(FacebookSlideInState::ConnectSucceeded);
    }
    ReloadFriends();
}

// The adapter.

FriendsOnlineScreen::CollectCoinsListAdapter::CollectCoinsListAdapter(std::vector<CollectCoinsCell> contentList,
                                                                      Ref<SceneObject> friendPrefab,
                                                                      Ref<SceneObject> recommendPrefab,
                                                                      Ref<SceneObject> spacePrefab)
    : ListAdapter(std::move(contentList)),
      _friendPrefab(std::move(friendPrefab)),
      _recommendPrefab(std::move(recommendPrefab)),
      _spacePrefab(std::move(spacePrefab)) {}

// Friends and placeholders share one model type, as both use the friend prefab and the same helper
// on it.
int FriendsOnlineScreen::CollectCoinsListAdapter::GetModelType(int index) const {
    switch (GetDataItem(index).cellType) {
        case Type::FACEBOOK_BUTTON:
            return FACEBOOK_PREFAB;
        case Type::RECOMMEND_BUTTON:
            return RECOMMEND_PREFAB;
        case Type::SPACE:
            return SPACE_PREFAB;
        default:
            return FRIEND_PREFAB;
    }
}

// Works in two steps: make a container if none is given, then bind it to the cell. An existing row
// skips the first step, so whatever depends on the cell has to be set in the second.
Shared<Container> FriendsOnlineScreen::CollectCoinsListAdapter::GetContainer(Shared<Container> container, int dataIndex,
                                                                             bool isMeasurePass) {
    CollectCoinsCell& cell = dataList().at(dataIndex);
    if (!container) {
        switch (cell.cellType) {
            case Type::RECOMMEND_BUTTON:
                container = MakeShared<Container>(_recommendPrefab);
                break;
            case Type::SPACE:
                container = MakeShared<Container>(_spacePrefab);
                break;
            default:
                if (cell.cellType != Type::FRIEND && cell.cellType != Type::DUMMYFRIEND) {
                    LogNoCellMatch(EnumName(cell.cellType));
                }
                container = MakeShared<Container>(_friendPrefab);
                // Kept so that later bindings needn't search the prefab's children again. Button
                // and space rows get no such entry.
                container->controlComponent = CollectCoinsCellReferences{
                    {}, container->prefabInstance->GetInChildren<FriendHelperCrew>(Inactive::Include)};
                if (cell.cellType == Type::FRIEND) {
                    AllowDragging(*container->prefabInstance, !cell.disableScrolling);
                }
                break;
        }
    }
    // A measure pass gets the row unbound: binding would subscribe to the friend's updates and
    // could set the first poke time, for a row that is only being measured.
    if (cell.cellType == Type::RECOMMEND_BUTTON || cell.cellType == Type::SPACE || isMeasurePass ||
        !container->controlComponent.has_value()) {
        return container;
    }
    const Ref<FriendHelperCrew> crew =
        std::any_cast<CollectCoinsCellReferences&>(container->controlComponent).friendHelper;
    if (!crew) {
        return container;
    }
    switch (cell.cellType) {
        case Type::DUMMYFRIEND:
            crew->InitDummyFriend(cell.dummyFriend, cell.useDarkColour);
            cell.OnUpdateCell = {crew.Get(), &FriendHelperCrew::Refresh};
            break;
        case Type::FRIEND:
            if (cell.friend_) {
                crew->InitFriend(*cell.friend_, cell.useDarkColour);
            }
            // Ties the cell to the row that shows it now, so UpdateCell reaches Refresh on that
            // row.
            cell.OnUpdateCell = {crew.Get(), &FriendHelperCrew::Refresh};
            // Repeated here because a reused row skips the making step, and may have shown a
            // placeholder or a friend with the other setting before.
            AllowDragging(*container->prefabInstance, !cell.disableScrolling);
            break;
        default:
            LogNoCellMatch(EnumName(cell.cellType));
            break;
    }
    return container;
}

}  // namespace zemlin
