#pragma once

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "social/lists/LeaderboardDummyData.h"

namespace engine {
class Label;
class Sprite;
class TextureWidget;
}  // namespace engine

namespace zemlin {

class Friend;

/// An entry of the game-over friends strip: the player, a friend, a placeholder friend, or a button that invites the
/// player to log in and add friends. Entries are recycled: every `Init` first resets what the entry showed.
class GameOverCellHelper : public Component {
public:
    static void Describe(TypeBuilder<GameOverCellHelper>& type);

    void ResetCell();
    void InitLocalUser(int rank, bool isRanked);
    void InitFriend(const Shared<Friend>& friendToShow, int rank);
    void InitDummy(const LeaderboardDummyData::LeaderboardDummy& dummy);
    void InitAddFriends(Callback<> onAddFriendsClicked);

    /// The add-friends face's button.
    void OnAddFriendsClicked();
    void UpdateCellPicture();
    void OnFriendUpdatedHandler();
    void OnLocalUserUpdated();

    /// A placeholder's score isn't shown.
    static constexpr const char* DUMMY_SCORE_PLACEHOLDER = "--";

private:
    void WhenDestroyed() override;

    void DropSubscription();
    void ShowDummyPicture();

    Ref<SceneObject> _normalFriendContainer;
    Ref<SceneObject> _addFriendsContainer;
    Ref<Sprite> _cellBackground;
    Ref<TextureWidget> _friendPicture;
    Ref<Sprite> _rankBackground;
    Ref<Label> _rankNumber;
    Ref<Label> _friendName;
    Ref<Label> _friendScore;
    Ref<Label> _addFriendsLabel;
    Ref<Sprite> _dummyImage;
    Ref<Sprite> _dummyBackground;

    bool _isLocalUser = false;
    bool _isDummy = false;
    Shared<Friend> _friend;
    bool _initialized = false;
    Callback<> _onAddFriendsClickedAction;
};

}  // namespace zemlin
