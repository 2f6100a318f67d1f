#pragma once

// The panel of a new high score in the celebration: the new score, and, for a player with friends online, which of
// them it has just overtaken, with the best of them pictured and a button to brag about it. What it works out of the
// friends is worked out once, on first use, and kept for the panel's life, even if the player logs in from it.

#include <optional>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Texture;
class TextureWidget;
class Widget;
}  // namespace engine

namespace zemlin {

class Friend;

class BragCelebrationHandler : public Component {
public:
    ENGINE_NESTED_ENUM(State, NotCalculated = 0, BeatenOnlySelf = 1, BeatenFriendsOnlyGcOnline = 2,
                       BeatenFriendsOnlineAll = 3);

    static void Describe(TypeBuilder<BragCelebrationHandler>& type);

    static constexpr float FRIEND_PICTURE_FADE_SECONDS = 0.5f;
    static constexpr float FRIENDS_DELAY_SECONDS = 1;  ///< Of game time, after the score shows.

    State state();
    /// Friends whose best lies at or above the score the player had before and below the new high score, best first.
    const std::vector<Shared<Friend>>& _surpassedFriends();
    Shared<Friend> _bestSurpassedFriend();

    void SetStateSceneObjectActive(Ref<SceneObject> stateObject);
    void AnimateUISceneObjectAlpha(Ref<SceneObject> object, float duration, float targetAlpha);
    Routine AnimateWidgetAlpha(Ref<Widget> widget, float duration, float targetAlpha);
    void OnLargePictureDownloaded(Shared<Friend> friendOf, Ref<Texture> picture);
    void BragBtnClicked();
    void LoginToFacebookBtnClicked();

    Ref<SceneObject> _noFriendsStateGo;
    Ref<SceneObject> _gcFriendsStateGo;
    Ref<SceneObject> _allFriendsStateGo;
    Ref<SceneObject> _friendPicture;
    Ref<TextureWidget> _friendPictureTexture;
    Ref<Label> _newHighScoreTopTitle;
    Ref<Label> _highScoreLabel;
    Ref<Label> _justBeatLabel;
    Ref<Label> _firstBeatenFriendLabel;
    Ref<Label> _beatenFriendsLeftLabel;
    Ref<Label> _bragButtonTitle;
    Ref<Label> _competeWithFriendsButtonTitle;
    Ref<SceneObject> _bragGo;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    State CalculateState();
    /// The panel keeps its state, but a log-in from it shows at once: the log-in button says so and takes no more taps.
    void OnFacebookStateChanged();
    void Setup();
    Routine UpdateUI();

    std::optional<std::vector<Shared<Friend>>> __surpassedFriends;
    std::optional<Shared<Friend>> __bestSurpassedFriend;
    State _socialState = State::NotCalculated;
};

}  // namespace zemlin
