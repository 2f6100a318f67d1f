#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/input/PointerListener.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

class Layout;
class UIButtonOverlayOff;

/// The log-in promotions' button: it starts the log-in to the social network itself, shows "connecting" while the
/// log-in runs and offers another try when it fails.
class FacebookLoginButtonOnline : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<FacebookLoginButtonOnline>& type);

    ENGINE_NESTED_ENUM(LoginButtonState, Simple = 0, CouldNotConnectTryAgain = 1, Connecting = 2);

    /// `isLoggedIntoFacebook` and `noGCFriends` are not needed to choose the look; callers pass them all the same.
    void Init(bool isLoggedIntoFacebook, bool isAwardsSpecific, bool isLoggedIntoGC, bool isTopRunSpecific,
              bool noGCFriends, bool isGameOverScreen);
    void SetState(LoginButtonState newState);
    void EnableTouch(bool enable);

    void FacebookLoggedIn(bool success);
    void FacebookStateChanged();
    void FriendsConsolidated(bool success);
    /// Tells how the log-in went, whether or not a button is still there to show it.
    static void QueueSlideIn(bool success);

    LoginButtonState loginButtonState() const { return _loginButtonState; }
    bool touchEnabled() const { return _enabled; }

private:
    void WhenDestroyed() override;
    void OnPress(bool isPressed) override;
    void OnClick() override;

    Routine OfferAnotherTry();
    void Subscribe();
    void Unsubscribe();

    Ref<SceneObject> _simpleContent;
    Ref<Label> _simpleLabel;
    Ref<Layout> _simpleLayout;
    Ref<SceneObject> _connectingToSceneObject;
    Ref<Layout> _connectingLayout;
    Ref<Label> _connectingLabel;
    Ref<SceneObject> _couldNotConnectTryAgainSceneObject;
    Ref<Layout> _tryAgainLayout;
    Ref<Label> _tryAgain1;
    Ref<Label> _tryAgain2;
    Ref<UIButtonOverlayOff> _btnOverlayOffDefault;
    Ref<UIButtonOverlayOff> _btnOverlayOffTryAgain;
    bool _isGameOverScreen = false;
    bool _shouldDisplayAwardsSpecific = false;
    bool _shouldDisplayTopRunSpecific = false;
    LoginButtonState _loginButtonState = LoginButtonState::Simple;
    bool _enabled = true;
    bool _subscribed = false;
};

}  // namespace zemlin
