#include "ui/social/leaderboard/GameOverLeaderboardContent.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "foundation/frames/CoroutineUtil.h"
#include "save/facades/UserSave.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "storage/logging/QuexDebug.h"
#include "ui/UIScreenController.h"
#include "ui/colors/ColorData.h"
#include "ui/lists/Container.h"
#include "ui/lists/ScrollView.h"
#include "ui/slideins/SlideIn.h"
#include "ui/social/CellLook.h"
#include "ui/social/FriendHelperHighScore.h"
#include "ui/social/leaderboard/LeaderboardHeaderHelper.h"
#include "ui/social/leaderboard/LeaderboardRows.h"
#include "ui/social/login/FacebookLoginPromotion.h"
#include "ui/social/login/FacebookSlideIn.h"

namespace zemlin {

ENGINE_REGISTER(GameOverLeaderboardContent);

using TScrollView::Container;
using State = LeaderboardScreenManager::LeaderboardScreenState;
using Type = LeaderboardCellType;

namespace {

constexpr const char* PROMOTION_LOCATION = "LeaderboardUI";
constexpr const char* PROMOTION_POPUP = "FBPromotionPopup";

void LogNoMatch(LeaderboardCellType type) {
    QuexDebug::LogError(fmt::format("No cell type match for: {}", EnumName(type)));
}

/// A touch on a cell's collider drags the list; a locked list's cells keep still.
void AllowDragging(SceneObject& cell, bool allowed) {
    if (const Ref<Collider> collider = cell.Get<Collider>()) {
        collider->SetEnabled(allowed);
    }
}

}  // namespace

void GameOverLeaderboardContent::Describe(TypeBuilder<GameOverLeaderboardContent>& type) {
    type.Base<Component>()
        .Field("_friendPrefab", &GameOverLeaderboardContent::_friendPrefab)
        .Field("_facebookContent", &GameOverLeaderboardContent::_facebookContent)
        .Field("_spacePrefab", &GameOverLeaderboardContent::_spacePrefab)
        .Field("_headerPrefab", &GameOverLeaderboardContent::_headerPrefab)
        .Field("_titleLabel", &GameOverLeaderboardContent::_titleLabel)
        .Field("_scrollView", &GameOverLeaderboardContent::_scrollView)
        .Field("_scrollPanel", &GameOverLeaderboardContent::_scrollPanel)
        .Field("_overlaySizer", &GameOverLeaderboardContent::_overlaySizer)
        .Field("_lockContent", &GameOverLeaderboardContent::_lockContent);
}

// Showing.

void GameOverLeaderboardContent::WhenEnabled() {
    if (!_hasInitialised) {
        Init();
    }
    SocialManager::friendsChangedHandler.Add(this, &GameOverLeaderboardContent::OnFriendsChanged);
    UIScreenController::OnApplicationResumed.Add(this, &GameOverLeaderboardContent::ReloadFriends);
    SocialManager::instance()->UpdateFriendScores({this, &GameOverLeaderboardContent::OnFriendScoresUpdated});
    ReloadFriends();
    if (_titleLabel) {
        _titleLabel->SetText(Strings::Get(StringID::HIGH_SCORES_TITLE));
        _titleLabel->SetColor(PaletteColor(&ColorData::midnight));
    }
    // The tab's widgets settle their sizes during the first frame that shows them.
    CoroutineUtil::StartCoroutine(
        CoroutineUtil::ExecuteActionNextFrame({this, &GameOverLeaderboardContent::ReloadFriends}));
}

void GameOverLeaderboardContent::WhenDisabled() {
    SocialManager::friendsChangedHandler.Remove(this, &GameOverLeaderboardContent::OnFriendsChanged);
    UIScreenController::OnApplicationResumed.Remove(this, &GameOverLeaderboardContent::ReloadFriends);
    DropLogIn();
}

void GameOverLeaderboardContent::Init() {
    _hasInitialised = true;
    SetListContent();
    _adapter = MakeShared<LeaderboardListAdapter>(
        LeaderboardListAdapter::AdapterPayload{_contentList,
                                               _friendPrefab,
                                               _friendPrefab,
                                               _spacePrefab,
                                               _headerPrefab,
                                               {this, &GameOverLeaderboardContent::AdjustLockOverlay}});
}

void GameOverLeaderboardContent::UpdateAnchors() {
    if (_scrollPanel) {
        _scrollPanel->UpdateAnchors();
    }
}

void GameOverLeaderboardContent::ReloadFriends() {
    ++_rebuilds;
    SetListContent();
    UpdateAnchors();
    if (_scrollView && _adapter) {
        _adapter->dataList() = _contentList;
        _scrollView->SetAdapter(_adapter);
    }
    if (_overlaySizer) {
        _overlaySizer->UpdateAnchors();
    }
    const State state = LeaderboardScreenManager::Instance().screenState();
    const bool manyGameServiceFriends =
        state == State::GameCenter && SocialManager::instance()->FriendsSortedByScore().size() > 3;
    if (state == State::Facebook || state == State::FacebookAndGamecenter || manyGameServiceFriends) {
        ScrollToMyPosition();
    }
}

int GameOverLeaderboardContent::GetMyIndexInTheList() const {
    return PlayerRowIndex(_contentList, Type::Player);
}

void GameOverLeaderboardContent::ScrollToMyPosition() {
    const int position = GetMyIndexInTheList() - POSITION_OFFSET_IN_LIST;
    if (position < 1 || !_scrollView) {
        return;  // The player is among the first three, where the list starts anyway.
    }
    CentreBoardOnRow(*_scrollView, position);
}

// Building the list.

void GameOverLeaderboardContent::SetListContent() {
    FillBoardForState(*this);
}

void GameOverLeaderboardContent::ResetFriendList() {
    _contentList.clear();
}

void GameOverLeaderboardContent::SetOfflineContent() {
    int rankCount = 1;
    int nElements = 0;
    InsertPlayerScoreToLeaderboard(rankCount, nElements, false, true, true);
    SetActiveFacebookLoginButton(true);
    AddDummiesToList(rankCount, nElements);
    AddOverlayAndLockList(true);
}

void GameOverLeaderboardContent::SetAgeRestrictedContent() {
    int rankCount = 1;
    int nElements = 0;
    InsertPlayerScoreToLeaderboard(rankCount, nElements, false, false, false);
    SetActiveFacebookLoginButton(false);
    AddOverlayAndLockList(false);
}

void GameOverLeaderboardContent::SetOnlineContent(State state) {
    const std::vector<Shared<Friend>> friends = SocialManager::instance()->FriendsSortedByScore();
    const bool connected = state != State::GameCenter;
    const bool locked = !connected && static_cast<int>(friends.size()) < GC_FRIENDS_THRESHOLD;
    SetActiveFacebookLoginButton(SetOnlineContentListForLeaderboard(connected, friends, locked));
}

bool GameOverLeaderboardContent::SetOnlineContentListForLeaderboard(bool fbConnected,
                                                                    const std::vector<Shared<Friend>>& friends,
                                                                    bool lockList) {
    int rankCount = 1;
    int nElements = 0;
    const int count = static_cast<int>(friends.size());
    if (count == 0) {
        InsertPlayerScoreToLeaderboard(rankCount, nElements, true, true, true);
        if (fbConnected) {
            AddOverlayAndLockList(false);
            return false;
        }
        AddDummiesToList(rankCount, nElements);
        AddOverlayAndLockList(true);
        return true;
    }
    bool facebookButtonActive = false;
    if (!fbConnected) {
        AddGameCenterHeaderToList(lockList);
    }
    const bool promoteAfterPlayer = count >= GC_FRIENDS_THRESHOLD && !fbConnected;
    PlacePlayerAmongFriends(
        friends,
        [&](bool) {
            InsertPlayerScoreToLeaderboard(rankCount, nElements, true, lockList, false);
            facebookButtonActive = facebookButtonActive || promoteAfterPlayer;
        },
        [&](const Shared<Friend>& each) { InsertFriendScoreToLeaderboard(each, rankCount, nElements, lockList); });
    if (count < GC_FRIENDS_THRESHOLD && !fbConnected) {
        facebookButtonActive = true;
        AddSpaceToList(lockList);
        AddSpaceToList(lockList);
        AddSpaceToList(lockList, true);
        AddFacebookHeaderToList(lockList);
        AddDummiesToList(rankCount, nElements);
        AddOverlayAndLockList(true);
    } else {
        AddOverlayAndLockList(false);
    }
    AddSpaceToList(lockList);
    return facebookButtonActive;
}

void GameOverLeaderboardContent::InsertPlayerScoreToLeaderboard(int& rankCount, int& nElements, bool isRanked,
                                                                bool listLocked, bool adjustOverlay) {
    auto [cell, dark] = AddCountedRow(_contentList, Type::Player, rankCount, nElements, isRanked);
    cell.isPlayerRanked = isRanked;
    cell.useDarkColor = dark;
    cell.lockList = listLocked;
    cell.adjustOverlay = adjustOverlay;
}

void GameOverLeaderboardContent::InsertFriendScoreToLeaderboard(const Shared<Friend>& newFriend, int& rankCount,
                                                                int& nElements, bool listLocked) {
    auto [cell, dark] = AddCountedRow(_contentList, Type::Friend, rankCount, nElements, true);
    cell.friendToShow = newFriend;
    cell.useDarkColor = dark;
    cell.lockList = listLocked;
}

void GameOverLeaderboardContent::AddDummiesToList(int& rankCount, int& nElements) {
    for (const LeaderboardDummyData::LeaderboardDummy& dummy : LeaderboardDummyData::dummyData()) {
        auto [cell, dark] = AddCountedRow(_contentList, Type::DummyFriend, rankCount, nElements, true);
        cell.dummyFriend = dummy;
        cell.useDarkColor = dark;
    }
}

void GameOverLeaderboardContent::AddHeader(const char* key, Color color, bool lockList) {
    LeaderboardCell cell;
    cell.cellType = Type::Header;
    cell.headerText = Strings::Get(key);
    cell.headerColor = color;
    cell.lockList = lockList;
    _contentList.push_back(cell);
}

void GameOverLeaderboardContent::AddGameCenterHeaderToList(bool lockList) {
    AddHeader(StringID::LEADERBOARD_HEADER_GAMECENTER, PaletteColor(&ColorData::bulbasaur), lockList);
}

void GameOverLeaderboardContent::AddFacebookHeaderToList(bool lockList) {
    AddHeader(StringID::LEADERBOARD_HEADER_FACEBOOK, PaletteColor(&ColorData::ocean), lockList);
}

void GameOverLeaderboardContent::AddSpaceToList(bool listLocked, bool adjustOverlay) {
    LeaderboardCell cell;
    cell.cellType = Type::Space;
    cell.lockList = listLocked;
    cell.adjustOverlay = adjustOverlay;
    _contentList.push_back(cell);
}

void GameOverLeaderboardContent::SetActiveFacebookLoginButton(bool active) {
    if (!_facebookContent) {
        return;
    }
    _facebookContent->Owner().SetActive(active);
    if (active) {
        _facebookContent->Init(PROMOTION_LOCATION, {this, &GameOverLeaderboardContent::FacebookClicked});
    }
}

void GameOverLeaderboardContent::AddOverlayAndLockList(bool enable) {
    if (_lockContent) {
        _lockContent->SetActive(enable);
    }
}

void GameOverLeaderboardContent::AdjustLockOverlay(Ref<Transform> target) {
    if (_overlaySizer) {
        _overlaySizer->SetAnchorTarget(Edge::Top, target);
    }
}

// Logging in from the promotion.

void GameOverLeaderboardContent::AfterLogInRefused() {
    // Nothing will ever answer. The rebuild at the end of the frame puts the log-in button, which shows that it
    // connects, back as it was.
    CoroutineUtil::StartCoroutine(
        CoroutineUtil::ExecuteActionNextFrame({this, &GameOverLeaderboardContent::ReloadFriends}));
}

void GameOverLeaderboardContent::AfterLoggedIn() {
    if (UserSave::hasPaidOutFacebookReward()) {
        QueueFacebookSlideIn(FacebookSlideInState::ConnectSucceeded);
    } else if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->PushPopup(PROMOTION_POPUP);
    }
    ReloadFriends();
}

// The adapter.

GameOverLeaderboardContent::LeaderboardListAdapter::LeaderboardListAdapter(AdapterPayload payload)
    : ListAdapter(payload.contentList), _payload(std::move(payload)) {}

int GameOverLeaderboardContent::LeaderboardListAdapter::GetModelType(int index) const {
    return static_cast<int>(GetDataItem(index).cellType);
}

Ref<SceneObject> GameOverLeaderboardContent::LeaderboardListAdapter::PrefabFor(LeaderboardCellType type) const {
    switch (type) {
        case Type::Friend:
        case Type::DummyFriend:
            return _payload.friendPrefab;
        case Type::Player:
            return _payload.playerPrefab;
        case Type::Space:
            return _payload.spacePrefab;
        case Type::Header:
            return _payload.headerPrefab;
        default:
            LogNoMatch(type);
            return _payload.friendPrefab;
    }
}

Shared<Container> GameOverLeaderboardContent::LeaderboardListAdapter::GetContainer(Shared<Container> container,
                                                                                   int dataIndex, bool isMeasurePass) {
    const LeaderboardCell& cell = GetDataItem(dataIndex);
    if (!container) {
        container = MakeShared<Container>(PrefabFor(cell.cellType));
        SceneObject& instance = *container->prefabInstance;
        if (cell.cellType == Type::Header) {
            container->controlComponent =
                LeaderboardCellReferences{{}, {}, instance.GetInChildren<LeaderboardHeaderHelper>(Inactive::Include)};
        } else if (cell.cellType != Type::Space) {
            container->controlComponent =
                LeaderboardCellReferences{{}, instance.GetInChildren<FriendHelperHighScore>(Inactive::Include), {}};
        }
        if (cell.cellType != Type::DummyFriend) {
            AllowDragging(instance, !cell.lockList);
        }
    }
    if (cell.adjustOverlay && _payload.adjustOverlay) {
        _payload.adjustOverlay(Ref<Transform>(&container->modelTransform()));
    }
    if (isMeasurePass || !container->controlComponent.has_value()) {
        return container;
    }
    LeaderboardCellReferences& references = std::any_cast<LeaderboardCellReferences&>(container->controlComponent);
    LeaderboardCell& entry = dataList().at(dataIndex);
    switch (entry.cellType) {
        case Type::Friend:
        case Type::Player:
            if (references.friendHelper) {
                BindScoreRow(entry, *references.friendHelper, entry.cellType == Type::Player, entry.useDarkColor);
            }
            break;
        case Type::DummyFriend:
            if (references.friendHelper) {
                references.friendHelper->InitDummy(entry.dummyFriend, entry.rank, entry.useDarkColor);
            }
            break;
        case Type::Header:
            if (references.headerHelper) {
                references.headerHelper->Setup(entry.headerText, entry.headerColor);
            }
            break;
        case Type::Space:
            break;
        default:
            LogNoMatch(entry.cellType);
            break;
    }
    return container;
}

}  // namespace zemlin
