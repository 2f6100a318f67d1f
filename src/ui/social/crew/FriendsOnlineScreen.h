#pragma once

#include <vector>

#include "engine/runtime/Shared.h"
#include "social/lists/LeaderboardScreenManager.h"
#include "ui/UIScreen.h"
#include "ui/lists/AbstractListAdapter.h"
#include "ui/social/crew/CollectCoinsCell.h"
#include "ui/social/leaderboard/BoardLogIn.h"

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace zemlin {

class FacebookLoginPromotion;

namespace TScrollView {
class ScrollView;
}  // namespace TScrollView

/// The friends screen: the helper crew, whose coin pouches the player collects, most collectable first, padded with
/// placeholder friends that can be collected from once. A logged-out player sees the placeholders under a lock, and
/// the invitation to log in to the social network.
///
/// It builds its list when first made, at each showing, and while it shows when the friends change, the application
/// comes back or the friends' scores arrive.
class FriendsOnlineScreen : public UIScreen, public BoardLogIn<FriendsOnlineScreen> {
public:
    static void Describe(TypeBuilder<FriendsOnlineScreen>& type);

    class CollectCoinsListAdapter : public TScrollView::ListAdapter<CollectCoinsCell> {
    public:
        static constexpr int FRIEND_PREFAB = 0;
        static constexpr int FACEBOOK_PREFAB = 1;
        static constexpr int RECOMMEND_PREFAB = 2;
        static constexpr int SPACE_PREFAB = 3;

        CollectCoinsListAdapter(std::vector<CollectCoinsCell> contentList, Ref<SceneObject> friendPrefab,
                                Ref<SceneObject> recommendPrefab, Ref<SceneObject> spacePrefab);

        int GetModelType(int index) const override;
        Shared<TScrollView::Container> GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                    bool isMeasurePass) override;

    private:
        Ref<SceneObject> _friendPrefab;
        Ref<SceneObject> _recommendPrefab;
        Ref<SceneObject> _spacePrefab;
    };

    void Init() override;
    void Show() override;
    void Hide() override;

    void HandleSafeArea();
    void ReloadFriends();
    void UpdateAnchors();
    void SetListContent();
    void ResetFriendList();
    void SetOfflineContent();
    void SetOnlineContent(CollectCoinsScreenManager::CollectCoinsScreenState state);
    void SetActiveFacebookLoginButton(bool active);
    void AddDummiesToList(int& nElements, bool onlyCollectible);
    void AddFriendsToList(const std::vector<Shared<Friend>>& friends, int& nElement, bool lockList);
    void AddRecommendButtonToList(int& nElements);
    void AddSpaceToList();
    void AddOverlayAndLockList(bool enable);

    const std::vector<CollectCoinsCell>& contentList() const { return _contentList; }

private:
    friend class BoardLogIn<FriendsOnlineScreen>;
    void AfterLogInRefused();
    void AfterLoggedIn();

    void OnFriendScoresUpdated(bool /*success*/) { ReloadFriends(); }

    Ref<SceneObject> _friendPrefab;
    Ref<FacebookLoginPromotion> _facebookContentObject;
    Ref<SceneObject> _recommendPrefab;
    Ref<SceneObject> _spacePrefab;
    Ref<Label> _crewHeader;
    std::vector<CollectCoinsCell> _contentList;
    Shared<CollectCoinsListAdapter> _adapter;
    Ref<TScrollView::ScrollView> _collectCoinsListView;
    Ref<Panel> _scrollPanel;
    Ref<SceneObject> _lockContent;
};

}  // namespace zemlin
