/*
 * Turns a sprite a little each frame by the real time that has passed. `_shouldRotate` is the
 * switch: StartSpinning and StopSpinning set it, and also show or hide the sprite if
 * `_enableDisableSprite` is on, while EachFrame only reads it. Unless `_startManually` is set,
 * spinning begins on creation and again on every enable.
 */
#include "ui/timers/UISpinner.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Sprite.h"
#include "foundation/frames/RealTimeTracker.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(UISpinner);

void UISpinner::Describe(TypeBuilder<UISpinner>& type) {
    type.Base<Component>()
        .Field("_sprite", &UISpinner::_sprite)
        .Field("_speed", &UISpinner::_speed)
        .Field("_rotateClockWise", &UISpinner::_rotateClockWise)
        .Field("_startManually", &UISpinner::_startManually)
        .Field("_enableDisableSprite", &UISpinner::_enableDisableSprite);
}

void UISpinner::WhenCreated() {
    // A sprite assigned in the fields wins over one on the same object. With neither, the error is
    // logged and the component lives on, since every later use tests `_sprite`.
    if (!_sprite) {
        _sprite = Owner().Get<Sprite>();
        if (!_sprite) {
            QuexDebug::LogError("Sprite not set for this Spinner", this);
        }
    }
    if (_startManually) {
        StopSpinning();
    } else {
        StartSpinning();
    }
}

void UISpinner::WhenEnabled() {
    // An automatic spinner halted by StopSpinning therefore spins again once it is re-enabled.
    if (!_startManually) {
        StartSpinning();
    }
}

void UISpinner::StartSpinning() {
    if (_enableDisableSprite && _sprite) {
        _sprite->SetEnabled(true);
    }
    _shouldRotate = true;
}

void UISpinner::StopSpinning() {
    if (_enableDisableSprite && _sprite) {
        _sprite->SetEnabled(false);
    }
    _shouldRotate = false;
}

void UISpinner::ResetSpriteRotation() {
    if (_sprite) {
        // Leaves `_shouldRotate` alone, so a spinning sprite carries on from here.
        _sprite->Node().SetLocalRotation(Quat(1, 0, 0, 0));
    }
}

void UISpinner::EachFrame() {
    if (!_shouldRotate || !_sprite) {
        return;
    }
    _deltaTime = RealTimeTracker::deltaTime();
    // About the axis that points away from the viewer.
    const float degrees = _speed * (_rotateClockWise ? _deltaTime : -_deltaTime);
    Transform& node = _sprite->Node();
    // At 360 degrees a second, a frame of 0.05 seconds adds 18 degrees.
    node.SetLocalRotation(node.LocalRotation() * FromEuler({0, 0, degrees}));
}

}  // namespace zemlin
