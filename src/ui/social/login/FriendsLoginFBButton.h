#pragma once

#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Collider;
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Layout;

/// The leaderboards' button that offers to log in to the social network, and shows "connecting" once tapped. It
/// never starts the log-in itself: the click action of its owner does.
class FriendsLoginFBButton : public Component {
public:
    static void Describe(TypeBuilder<FriendsLoginFBButton>& type);

    /// `activateReconnect` runs when a log-in ends in the network's error state; without one the button reads as a
    /// reconnect button.
    void Init(Callback<> clickedAction, bool leaderboardScreen, bool noFriends, bool isGameOverScreen,
              Callback<> activateReconnect);
    void SetToLogInState(bool isLeaderboardScreen, bool noFriends, bool isGameOverScreen);
    void ConnectClicked();
    void SetToConnectingState();
    void FBStateChangedHandler();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void AlignNowAndNextFrame(const Ref<Layout>& layout);
    static Routine AlignNextFrame(Ref<Layout> layout);

    Ref<SceneObject> _connectingContent;
    Ref<SceneObject> _normalContentLeaderboard;
    Ref<SceneObject> _overlay;
    Ref<Label> _leaderboardLabel1;
    Ref<Collider> _leaderboardCollider;
    Ref<Sprite> _connectingFill;
    Ref<Label> _connectingLabel;
    Ref<Layout> _connectingLayout;
    Ref<Layout> _loginLayout;
    Callback<> _clickedAction;
    Callback<> _activateReconnect;
    bool _leaderboardScreen = false;
    bool _noFriends = false;
    bool _isGameOverScreen = false;
};

}  // namespace zemlin
