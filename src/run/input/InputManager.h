#pragma once

#include <limits>
#include <optional>

#include "engine/input/KeyboardKey.h"
#include "foundation/singletons/SingletonComponent.h"
#include "run/game/SwipeInfo.h"
#include "run/input/InputEventArgs.h"
#include "run/input/Swipe.h"
#include "run/input/SwipeDir.h"

namespace engine {
class Camera;
struct Finger;
}  // namespace engine

namespace zemlin {

/// Turns the player's touches into swipes, taps and double taps, and passes the desktop's arrow keys and H straight
/// to the run's state machine as swipes and a double tap.
///
/// Only the first finger counts. A swipe is a movement of at least `SwipeInfo::distanceMin`, measured in the world at
/// 2 units in front of the camera, and goes the way of its largest component; a touch that ends without one is a tap.
/// In the classic mode a touch swipes once at most, judged from where it began. In the continuous mode
/// (`useNewTouchMode`) a finger that stays down swipes again whenever it has moved far enough from where it last
/// swiped. Up and down may repeat; a sideways swipe the same way as the touch's last sideways one is dropped.
///
/// The touches are read once a frame, at the first fixed step or else in the frame's update. Main thread only.
class InputManager : public SingletonComponent<InputManager> {
public:
    static void Describe(TypeBuilder<InputManager>& type);

    /// Raised for every input event, with this as the sender.
    Event<InputManager&, const InputEventArgs&> OnInputEvent;

    void RaiseOnInputEvent(const InputEventArgs& inputEventArgs);
    /// For others that have an input event to tell.
    void SendInputEvent(const InputEventArgs& inputEventArgs) { RaiseOnInputEvent(inputEventArgs); }

    const InputEventArgs& CurrentInputEventArgs() const { return _currentInputEventArgs; }
    const InputEventArgs& PreviousInputEventArgs() const { return _previousInputEventArgs; }

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool enabled) { _isEnabled = enabled; }

    /// The touch handling of one frame; a second call in the same frame does nothing.
    void HandleControls();
    /// The way that a swipe went, or `None` if it was too short or there is no camera to measure it with.
    SwipeDir AnalyzeSwipe(const Swipe& nextSwipe);
    void ConvertSwipeToInputEventAndRaise(const Swipe& swipe, SwipeDir swipeDir, const Finger& touch);
    /// Raises a tap, or a double tap when the last tap was recent. Answers whether it was a double tap.
    bool HandleTap();
    /// The desktop's keyboard controls, which go straight to the run's state machine. Ignored while the run is
    /// paused, as swipes are.
    void HandleDebugControls();
    /// Raises the key-down, key-held and key-up events of one key.
    void ProcessKeyCode(KeyboardKey keyCode);

    SwipeInfo _swipeInfo;
    /// A finger that stays down can swipe again and again.
    bool useNewTouchMode = false;
    /// Set by a button that took the current touch, so that its tap is not also the runner's.
    bool WasButtonClicked = false;

private:
    void SubclassInitialize() override;
    void WhenStarted() override;
    void EachFixedStep() override;
    void EachFrame() override;

    // The steps of `HandleControls`.
    void OpenSwipe(const Finger& touch);
    void RaiseSwipeIfFarEnough(const Finger& touch);
    void TapIfTheTouchEndedWithoutASwipe(const Finger& touch);

    Ref<Camera> GameCamera();
    Ref<Camera> MenuCamera();
    bool IsRunPaused() const;

    bool _isEnabled = true;
    /// Whether the current touch has swiped; such a touch never ends as a tap.
    bool _hasTouchSwiped = false;
    InputEventArgs _previousInputEventArgs{InputType::None};
    InputEventArgs _currentInputEventArgs{InputType::None};
    std::optional<Swipe> _currentSwipe;
    float _lastTapTime = std::numeric_limits<float>::lowest();
    Ref<Camera> _gameCamera;
    Ref<Camera> _menuCamera;
    std::int64_t _lastInputFrame = 0;

    // The continuous mode's state between frames.
    bool canSwipe = false;
    bool canSwipe2 = true;
    SwipeDir lastDir = SwipeDir::Up;  ///< The last sideways swipe of the current touch.
};

}  // namespace zemlin
