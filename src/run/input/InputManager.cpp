/*
 * Turns the first finger's movement into input events, while a few desktop keys act on the state
 * machine directly. `HandleControls` passes the touch through three steps whose order matters:
 * open a swipe, raise it if it went far enough, or else end it as a tap. The steps share
 * `_currentSwipe`, which is empty when there is nothing to measure, and `_hasTouchSwiped`. In the
 * continuous mode `canSwipe`, `canSwipe2` and `lastDir` carry state from one swipe to the next.
 */
#include "run/input/InputManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "foundation/SwitchDefaultException.h"
#include "foundation/scene/HierarchyUtility.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"

namespace zemlin {

ENGINE_REGISTER(InputManager);

namespace {

constexpr float SWIPE_MEASURING_DEPTH = 2;  ///< World units in front of the camera at which swipes are measured.

constexpr const char* GAME_CAMERA_NAME = "Main Camera";
constexpr const char* MENU_CAMERA_NAME = "1normal 2D Camera";

struct KeyControl {
    KeyboardKey key;
    SwipeDir swipe;
};

constexpr KeyControl ARROW_KEYS[] = {
    {KeyboardKey::Up, SwipeDir::Up},
    {KeyboardKey::Down, SwipeDir::Down},
    {KeyboardKey::Left, SwipeDir::Left},
    {KeyboardKey::Right, SwipeDir::Right},
};
constexpr KeyboardKey DOUBLE_TAP_KEY = KeyboardKey::H;

Ref<Camera> FindCamera(const char* objectName) {
    const Ref<SceneObject> object = Scene::Find(objectName);
    return object ? object->Get<Camera>() : Ref<Camera>();
}

}  // namespace

void InputManager::Describe(TypeBuilder<InputManager>& type) {
    type.Base<SingletonComponentBase>()
        .Field("_swipeInfo", &InputManager::_swipeInfo)
        .Field("useNewTouchMode", &InputManager::useNewTouchMode);
}

void InputManager::SubclassInitialize() {
    HierarchyUtility::ReparentByHierarchyPathType(Node(), HierarchyPathType::DynamicManagers, Keep::LocalPlacement);
}

void InputManager::WhenStarted() {
    _previousInputEventArgs = InputEventArgs(InputType::None);
    _currentInputEventArgs = InputEventArgs(InputType::None);
}

// While listeners run, the previous event is still the one before this; it catches up once `Raise`
// returns. `ProcessKeyCode` relies on it to tell a held key from a new press.
void InputManager::RaiseOnInputEvent(const InputEventArgs& inputEventArgs) {
    _currentInputEventArgs = inputEventArgs;
    OnInputEvent.Raise(*this, inputEventArgs);
    _previousInputEventArgs = _currentInputEventArgs;
}

void InputManager::EachFixedStep() {
    HandleControls();
}

void InputManager::EachFrame() {
    const Ref<Game> game = Game::Instance();
    const bool isPausedOutsideTheGame = game && game->IsPaused() && !game->IsInGame.Value();
    if (_isEnabled && !isPausedOutsideTheGame) {
        HandleControls();
    } else {
        // Drops a half-made swipe, so that movement during the pause is not measured from the old
        // start afterwards.
        _currentSwipe.reset();
    }
}

bool InputManager::IsRunPaused() const {
    const Ref<Game> game = Game::Instance();
    return game && game->IsPaused();
}

void InputManager::HandleControls() {
    // Several fixed steps can fall in one frame and would see the same touch phase, so one ended
    // touch could count as two taps.
    if (Time::Frame() == _lastInputFrame) {
        return;
    }
    _lastInputFrame = Time::Frame();

    HandleDebugControls();
    if (Input::Fingers().empty()) {
        return;
    }
    const Finger& touch = Input::Fingers().front();
    OpenSwipe(touch);
    RaiseSwipeIfFarEnough(touch);
    TapIfTheTouchEndedWithoutASwipe(touch);
}

void InputManager::OpenSwipe(const Finger& touch) {
    const bool hasBegun = touch.phase == FingerPhase::Began;
    if (hasBegun) {
        _hasTouchSwiped = false;
    }
    // After a swipe, a finger still down opens the next one here on a later frame. Clearing
    // `canSwipe2` then keeps the start in place; if it moved along each frame, a slow drag would
    // never reach the minimum distance.
    if (!hasBegun && !(useNewTouchMode && canSwipe && canSwipe2)) {
        return;
    }
    _currentSwipe = Swipe{.start = Vec3(touch.position, 0), .startTime = Time::Scaled()};
    if (useNewTouchMode) {
        canSwipe2 = false;
        if (hasBegun) {
            lastDir = SwipeDir::None;
        }
    }
}

void InputManager::RaiseSwipeIfFarEnough(const Finger& touch) {
    const bool isMeasured = touch.phase == FingerPhase::Moved || touch.phase == FingerPhase::Ended ||
                            touch.phase == FingerPhase::Cancelled || (useNewTouchMode && canSwipe);
    if (!isMeasured || !_currentSwipe) {
        return;
    }
    _currentSwipe->endTime = Time::Scaled();
    _currentSwipe->end = Vec3(touch.position, 0);
    SwipeDir direction = AnalyzeSwipe(*_currentSwipe);
    if (useNewTouchMode && canSwipe) {
        // A repeated sideways swipe is dropped but stays open with its old start, so the finger
        // has to pass back beyond that start to swipe the other way. Up and down leave `lastDir`
        // alone: with it at Left, an Up followed by another Left still drops that Left.
        if (direction == lastDir) {
            direction = SwipeDir::None;
        }
        if (direction == SwipeDir::Left || direction == SwipeDir::Right) {
            lastDir = direction;
        }
    }
    if (direction != SwipeDir::None) {
        ConvertSwipeToInputEventAndRaise(*_currentSwipe, direction, touch);
        _currentSwipe.reset();
    }
}

void InputManager::TapIfTheTouchEndedWithoutASwipe(const Finger& touch) {
    // In the continuous mode a new swipe opens after each one, and would otherwise end the touch as a tap: two quick
    // swipes would make a double tap and spend a board.
    if (touch.phase != FingerPhase::Ended || !_currentSwipe || _hasTouchSwiped) {
        return;
    }
    _currentSwipe->endTime = Time::Scaled();
    _currentSwipe->end = Vec3(touch.position, 0);
    // With no camera the answer is `None` too, so the touch still ends as a tap.
    if (AnalyzeSwipe(*_currentSwipe) == SwipeDir::None) {
        HandleTap();
    }
}

// The length is judged in world units but the direction in pixels. A move from (100, 100) to (160,
// 60) gives up -40, down 40, left -60 and right 60, so it goes right.
SwipeDir InputManager::AnalyzeSwipe(const Swipe& nextSwipe) {
    Ref<Camera> camera = GameCamera();
    if (!camera) {
        camera = MenuCamera();
    }
    if (!camera) {
        return SwipeDir::None;
    }
    const Vec3 from = camera->ScreenToWorld({nextSwipe.start.x, nextSwipe.start.y, SWIPE_MEASURING_DEPTH});
    const Vec3 to = camera->ScreenToWorld({nextSwipe.end.x, nextSwipe.end.y, SWIPE_MEASURING_DEPTH});
    if (glm::distance(from, to) < _swipeInfo.distanceMin) {
        return SwipeDir::None;
    }

    // The largest of the four components wins; of equal ones, the first in this order.
    const Vec3 moved = nextSwipe.end - nextSwipe.start;
    const struct {
        float along;
        SwipeDir direction;
    } candidates[] = {
        {moved.y, SwipeDir::Up},
        {-moved.y, SwipeDir::Down},
        {-moved.x, SwipeDir::Left},
        {moved.x, SwipeDir::Right},
    };
    float best = 0;
    SwipeDir direction = SwipeDir::None;
    for (const auto& [along, candidate] : candidates) {
        // Strictly greater, so an exact diagonal of (50, 50) stays Up, and no movement at all
        // stays `None`.
        if (along > best) {
            best = along;
            direction = candidate;
        }
    }
    return direction;
}

void InputManager::ConvertSwipeToInputEventAndRaise(const Swipe& /*swipe*/, SwipeDir swipeDir, const Finger& touch) {
    // The input types follow the directions shifted by one, so `None` (4) would otherwise turn
    // into `FingerTap` (5).
    if (swipeDir < SwipeDir::Up || swipeDir > SwipeDir::Right) {
        SwitchDefaultException::Throw(ToText(swipeDir));
    }
    _hasTouchSwiped = true;
    RaiseOnInputEvent(InputEventArgs(static_cast<InputType>(static_cast<int>(swipeDir) + 1)));
    if (useNewTouchMode) {
        // Both flags are set while the finger is down, which lets `OpenSwipe` start again without
        // a new touch; a swipe raised as the finger lifts clears them.
        canSwipe = touch.IsDown();
        canSwipe2 = canSwipe;
    }
}

// Each tap renews the time, so with a duration of 0.3, taps at 1.0, 1.2 and 1.4 seconds give a tap
// and two double taps. A tap taken by a button raises nothing but still counts as the last one.
bool InputManager::HandleTap() {
    const float now = Time::Scaled();
    const bool isDoubleTap = now < _lastTapTime + _swipeInfo.doubleTapDuration;
    if (!WasButtonClicked) {
        RaiseOnInputEvent(InputEventArgs(isDoubleTap ? InputType::FingerDoubleTap : InputType::FingerTap));
    }
    WasButtonClicked = false;
    _lastTapTime = now;
    return isDoubleTap;
}

void InputManager::HandleDebugControls() {
    // The state machine never hears of a pause, so the keys have to stop here, or a paused run would still dodge,
    // jump and spend a board.
    if (IsRunPaused()) {
        return;
    }
    for (const auto& [key, swipe] : ARROW_KEYS) {
        if (Input::WentDown(key)) {
            GameStateMachine::HandleSwipe(swipe);
        }
    }
    if (Input::WentDown(DOUBLE_TAP_KEY)) {
        GameStateMachine::HandleDoubleTap();
    }
}

// A press gives Enter, then Stay on each call while the key is held, then Exit. Stay needs the
// last raised event to be this key's own, so an event of another kind in between ends the run of
// Stays.
void InputManager::ProcessKeyCode(KeyboardKey keyCode) {
    const InputType previous = _previousInputEventArgs.InputType();
    const bool wasDown = (previous == InputType::KeyDownEnter || previous == InputType::KeyDownStay) &&
                         _previousInputEventArgs.KeyCode() == keyCode;
    if (wasDown && Input::IsHeld(keyCode)) {
        RaiseOnInputEvent(InputEventArgs(InputType::KeyDownStay, keyCode));
    } else if (Input::WentDown(keyCode)) {
        RaiseOnInputEvent(InputEventArgs(InputType::KeyDownEnter, keyCode));
    } else if (Input::WentUp(keyCode)) {
        RaiseOnInputEvent(InputEventArgs(InputType::KeyDownExit, keyCode));
    }
}

// An empty reference is looked up again on each call, so a camera that appears later is still
// found.
Ref<Camera> InputManager::GameCamera() {
    if (!_gameCamera) {
        _gameCamera = FindCamera(GAME_CAMERA_NAME);
    }
    return _gameCamera;
}

Ref<Camera> InputManager::MenuCamera() {
    if (!_menuCamera) {
        _menuCamera = FindCamera(MENU_CAMERA_NAME);
    }
    return _menuCamera;
}

}  // namespace zemlin
