/*
 * Keeps one smoother for the look target and one for the camera's place, and turns their values
 * into a placement of the node late in the frame. A change of state or record restarts the
 * smoothers and a blend from where the node stands; the frame update then picks its route by the
 * state and the record's mode. `_position` and `_target` hold the result before blend and shake,
 * so neither disturbs the next frame's smoothing. The jump share, the tunnel dip and the roof come
 * in on the way, from the runner's state.
 */
#include "run/camera/CharacterCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Scalar.h"
#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/motion/pTween.h"
#include "foundation/random/TRandom.h"
#include "foundation/text/Utils.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CharacterModifierCollectionChangedEventArgs.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "run/camera/MainCamera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"

namespace zemlin {

ENGINE_REGISTER(CharacterCamera);

namespace {

constinit Ref<CharacterCamera> instance;

// Shares of a jump's height that the look target follows.
constexpr float JUMP_SHARE_HIGH_DOUBLE_JUMP = 0.8f;
constexpr float JUMP_SHARE = 0.5f;
/// How fast, per second, the followed share moves to a new one while the runner is in the air.
constexpr float JUMP_SHARE_RATE = 2;
// The look target stays this far below and above the runner, in units.
constexpr float TARGET_BELOW_RUNNER = 5;
constexpr float TARGET_ABOVE_RUNNER = 25;

constexpr float STUMBLE_SHAKE_SECONDS = 0.3f;
constexpr float STUMBLE_SHAKE_AMPLITUDE = 100;
/// The tunnel curve's tangent where it leaves the dip, almost flat.
constexpr float TUNNEL_EXIT_SLOPE = 0.001f;
/// Units of the runner's travel, at the least, over which the camera comes under a covered station's roof.
constexpr float COVER_EASE_LEAST = 1;

// Draws from the cube around the sphere and throws away what falls outside, so directions towards
// the cube's corners are not favoured. A draw of (0.9, 0.9, 0) has a squared length of 1.62 and is
// drawn again; about half of the draws are kept.
Vec3 InsideUnitSphere() {
    for (;;) {
        const Vec3 point{TRandom::Range(-1.0f, 1.0f), TRandom::Range(-1.0f, 1.0f), TRandom::Range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1) {
            return point;
        }
    }
}

}  // namespace

void CharacterCamera::Describe(TypeBuilder<CharacterCamera>& type) {
    type.Base<Component>()
        .Field("tunnelDelta", &CharacterCamera::tunnelDelta)
        .Field("_cameraModifierX", &CharacterCamera::_cameraModifierX)
        .Field("_cameraModifierY", &CharacterCamera::_cameraModifierY)
        .Field("_defaultCameraData", &CharacterCamera::_defaultCameraData);
}

Ref<CharacterCamera> CharacterCamera::Instance() {
    if (!instance) {
        if (const Ref<CharacterCamera> found = Scene::FindFirst<CharacterCamera>()) {
            found->SetUp();
            // `SetUp` claims the empty slot itself, but returns early on a camera that was set up
            // before. This covers that case.
            if (!instance) {
                instance = found;
            }
        }
    }
    return instance;
}

void CharacterCamera::WhenCreated() {
    SetUp();
}

// Reached from `WhenCreated` or from `Instance`, whichever comes first. The flag turns the second
// call away, which would otherwise add the modifier handler again.
void CharacterCamera::SetUp() {
    if (_isSetUp) {
        return;
    }
    _isSetUp = true;
    Game::OnCharacterModifierCollectionChanged.Add(this, &CharacterCamera::OnModifiersChanged);
    // `MeasureSpeed` subtracts this the first time, so it starts from the node's own place and not
    // from zero.
    _lastZ = Node().Position().z;
    _camera = Owner().Get<engine::Camera>();
    if (_camera) {
        // The track curves away over the horizon and melts into the sky under this camera alone.
        _camera->SetBendsWorld(true);
    }
    _mainCamera = Owner().Get<zemlin::MainCamera>();
    if (!instance) {
        instance = this;
    }
    _cameraTarget = {Vec3(0), zemlin::CameraData::CAMERA_TARGET_OFFSET_SMOOTH_TIME_DEFAULT};
    _cameraPosition = {Vec3(0), zemlin::CameraData::CAMERA_POSITION_OFFSET_SMOOTH_TIME_DEFAULT};
}

void CharacterCamera::WhenStarted() {
    _character = Character::Instance();
    if (_character) {
        _character->OnStumble.Add(this, [this](auto...) { OnStumble(); });
    }
}

void CharacterCamera::WhenDestroyed() {
    Game::OnCharacterModifierCollectionChanged.Remove(this, &CharacterCamera::OnModifiersChanged);
    // Another camera may hold the slot by now; it is emptied only if it still names this one.
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

void CharacterCamera::OnStumble() {
    Shake();
}

// The smoothers start again from the last computed target and position, with the record's own
// smoothing times, so the view glides to the new offsets instead of jumping.
void CharacterCamera::SetCameraData(const zemlin::CameraData& cameraData) {
    _currentCameraData = cameraData;
    _cameraTarget = {_target, cameraData.CameraTargetOffsetSmoothTime()};
    _cameraPosition = {_position, cameraData.CameraPositionOffsetSmoothTime()};
    RestartBlend();
}

// Remembers the height and pitch at which the node stands now and sets the clock to zero.
// `FollowRunner` leads from these to its own values until the record's tween duration has passed.
void CharacterCamera::RestartBlend() {
    _previousCameraEndYPosition = Node().Position().y;
    _previousCameraEndXRotation = ToEuler(Node().Rotation()).x;
    _tweenTimeTransform = 0;
}

Ref<Character> CharacterCamera::Runner() {
    if (!_character) {
        _character = Character::Instance();
    }
    return _character;
}

// Sets the smoothers down at the runner plus the record's offsets, so there is no distance left to
// catch up. Without a runner or a record they stay as they are.
void CharacterCamera::RestartSmoothersOnRunner() {
    if (!Runner() || !_currentCameraData) {
        return;
    }
    const Vec3 runner = _character->Node().Position();
    _cameraTarget = {runner + _currentCameraData->CameraTargetOffset(),
                     _currentCameraData->CameraTargetOffsetSmoothTime()};
    _cameraPosition = {runner + _currentCameraData->CameraPositionOffset(),
                       _currentCameraData->CameraPositionOffsetSmoothTime()};
}

void CharacterCamera::SetCameraState(CameraState state) {
    ForgetTheRoof();
    if (state == CameraState::Menu) {
        SetCameraDataForcefully(GetDefaultCameraDataForMenu());
    } else {
        SetCameraData(_defaultCameraData);
        // Still the state that is being left, which is why the field is written last. The menu
        // does not follow her, so the old smoother values may lie far from where she stands.
        if (_currentCameraState == CameraState::Menu) {
            RestartSmoothersOnRunner();
        }
    }
    _currentCameraState = state;
}

void CharacterCamera::SetCameraDataForcefully(const zemlin::CameraData& cameraData) {
    SetCameraDataForcefully(cameraData, Node().LocalPosition(), Node().LocalRotation());
}

void CharacterCamera::SetCameraDataForcefully(const zemlin::CameraData& cameraData, Vec3 localPosition,
                                              Quat localRotation) {
    // Has to come before the placement: it reads the node's height and pitch for the blend, which
    // therefore starts from where the camera stood. The smoothers that it restarts are set again
    // at the end, on the runner.
    SetCameraData(cameraData);
    Node().SetLocalPosition(localPosition);
    Node().SetLocalRotation(localRotation);
    if (_camera) {
        _camera->SetFieldOfView(cameraData.FieldOfView().Target);
    }
    RestartSmoothersOnRunner();
}

zemlin::CameraData CharacterCamera::GetDefaultCameraDataForMenu() {
    zemlin::CameraData data;
    // With this mode `LateInFrame` returns before it touches the node, unless the state is
    // `Custom`.
    data.SetCameraDataMode(CameraDataMode::CameraUpdateDisabled);
    data.FieldOfView() = SmoothDampFloat(GetFOVForAspectRatio(Utils::GetAspectRatio()), 1);
    return data;
}

// The share runs from 0 at a ratio of 1.5 to 1 at 2.2 and stays there for longer screens. A 16:9
// screen gives 0.28 / 0.7 = 0.4, so about 74.6 degrees.
float CharacterCamera::GetFOVForAspectRatio(float aspectRatio) {
    const float share =
        std::clamp(std::abs(aspectRatio - LOW_ASPECT_RATIO) / (HIGH_ASPECT_RATIO - LOW_ASPECT_RATIO), 0.0f, 1.0f);
    return Lerp(FRONTSCREEN_FOV_LOW_ASPECT_RATIO, FRONTSCREEN_FOV_HIGH_ASPECT_RATIO, share);
}

// Takes one of three routes: the placement that others have set, the runner, or nothing at all. On
// the last one the node and the measured speed stay as they were.
void CharacterCamera::LateInFrame() {
    const bool custom = _currentCameraState == CameraState::Custom ||
                        (_currentCameraData && _currentCameraData->CameraDataMode() ==
                                                   CameraDataMode::CameraUpdateEnabled_DoNotUseMyCameraData);
    if (custom) {
        Node().SetPosition(_position);
        Node().LookAt(_target);
        // The smoothers do not place the camera on this route. They are fed so that
        // `CameraPositionValue` keeps moving towards the position that was set.
        _cameraTarget.Target = _target;
        _cameraPosition.Target = _position;
        _cameraTarget.Update();
        _cameraPosition.Update();
        MeasureSpeed();
        return;
    }
    if (!_currentCameraData ||
        _currentCameraData->CameraDataMode() != CameraDataMode::CameraUpdateEnabled_UseMyCameraData) {
        return;
    }
    if (!Runner()) {
        return;
    }
    FollowRunner(*_currentCameraData);
    MeasureSpeed();
}

std::optional<float> CharacterCamera::RunnerXInView() const {
    const bool following = _currentCameraState != CameraState::Custom && _character && _currentCameraData &&
                           _currentCameraData->CameraDataMode() == CameraDataMode::CameraUpdateEnabled_UseMyCameraData;
    if (!following) {
        return std::nullopt;
    }
    // Where `FollowRunner` puts the camera, worked back: beside her by the position offset, or, with none, over
    // where it aims.
    const float positionOffset = _currentCameraData->CameraPositionOffset().x;
    if (positionOffset != 0) {
        return _position.x - positionOffset;
    }
    // With a factor of zero the aim stands at x 0 whatever lane she is in, so nothing can be
    // worked back, and the division below would fail. At 0.75 and no target offset, a camera at x
    // 15 means a runner at 20.
    if (_cameraModifierX == 0) {
        return std::nullopt;
    }
    return _position.x / _cameraModifierX - _currentCameraData->CameraTargetOffset().x;
}

// The order matters: the aim is smoothed first, the camera's place is derived from the smoothed
// aim, and the roof may then lower both. The node is placed after that, and blend and shake are
// put on the node alone.
void CharacterCamera::FollowRunner(const zemlin::CameraData& data) {
    const Character& runner = *_character;
    const Vec3 at = runner.Node().Position();
    const Vec3 targetOffset = data.CameraTargetOffset();
    const Vec3 positionOffset = data.CameraPositionOffset();
    const float dip = TunnelDip(runner);

    Vec3 aim{(at.x + targetOffset.x) * _cameraModifierX, 0, at.z + targetOffset.z};
    if (data.DontMoveInY()) {
        aim.y = _cameraTarget.Target.y;
    } else {
        // Height above the last ground counts by the share, a drop below it in full. With ground
        // at 0, a share of 0.5 and an offset of 10, a runner at 20 gives 0 + 10 + 10 = 20, and one
        // at -4 gives 6.
        const float share = JumpShare(runner);
        const float ground = runner.LastGroundedY;
        aim.y = std::min(at.y, ground) + share * std::max(at.y - ground, 0.0f) + targetOffset.y;
    }
    _cameraTarget.Target = aim;
    _cameraTarget.Update();
    // Written back into the smoother, so the next frame goes on from the limited height. If she is
    // at 100 and the value lags at 60, it becomes 95.
    _cameraTarget.Value.y = std::clamp(_cameraTarget.Value.y, at.y - TARGET_BELOW_RUNNER, at.y + TARGET_ABOVE_RUNNER);
    // Added after the smoothing, so the tunnel's curve reaches the view without lag. A dip of -20
    // with a factor of 0.5 lowers the aim by 10 while the camera sinks by 20.
    _target = _cameraTarget.Value + axis::UP * dip * _cameraModifierY;

    // The camera keeps its height over the look target as it was before the dip, then takes the dip itself: with the
    // target's share counted here as well, it would sink farther than `tunnelDelta`.
    _cameraPosition.Target = {positionOffset.x == 0 ? _target.x : at.x + positionOffset.x,
                              positionOffset.y + _cameraTarget.Value.y - targetOffset.y, at.z + positionOffset.z};
    _cameraPosition.Update();
    _position = _cameraPosition.Value + Vec3(0, dip, 0);

    KeepUnderTheRoof(runner, positionOffset, targetOffset);

    Transform& node = Node();
    node.SetPosition(_position);
    node.LookAt(_target);

    // Only height and pitch are blended; x, z and yaw are taken over at once. `LookAt` must have
    // run before, since the pitch to blend towards is read from the node. A duration of zero skips
    // the blend, because neither 0 / 0 nor infinity is below 1.
    const float blend = _tweenTimeTransform / data.TransformTweenDuration();
    if (blend < 1) {
        node.SetPosition({_position.x, SmoothStep(_previousCameraEndYPosition, _position.y, blend), _position.z});
        Vec3 euler = ToEuler(node.Rotation());
        euler.x = LerpAngle(_previousCameraEndXRotation, euler.x, blend);
        node.SetRotation(FromEuler(euler));
        _tweenTimeTransform += Time::Delta();
    }
    // Goes on the node alone and last, so the next frame's placement wipes it out and shakes do
    // not add up to a drift.
    node.SetPosition(node.Position() + _shake);
}

void CharacterCamera::KeepUnderTheRoof(const Character& runner, Vec3 positionOffset, Vec3 targetOffset) {
    // The camera trails her by its offset along z, so it comes under a covered station's roof, and out from under it,
    // that far after she does: it sinks to the roof's height, and rises again, over that distance rather than in one
    // frame, and once it is under the roof it stays below it. Stepping from one cover straight into another of a
    // different height, it goes from the one roof's height to the other's over the same distance.
    const float z = runner.GamePosition().z;
    // With an offset of -30 along z and 3 units of travel in a frame, the shares below move by 0.1
    // a frame. The lower limit keeps the divisor above zero for a record whose camera does not
    // trail.
    const float trailing = std::max(-positionOffset.z, COVER_EASE_LEAST);
    // A game z that has gone back counts as no travel, so it cannot turn the easing round.
    const float travelled = std::max(z - _coverLastZ, 0.0f);
    _coverLastZ = z;
    if (runner.IsInsideZemlin()) {
        if (_underCover <= 0) {
            // The first cover has no earlier roof to come from, so the height share starts
            // finished and `_underCover` alone eases the camera in.
            _coverRoofFromY = runner.ZemlinMaxY;
            _coverRoofShare = 1;
        } else if (runner.ZemlinMaxY != _coverRoofToY) {
            // Starts from the height in use now, which may itself lie between two roofs, so a
            // change halfway through does not make the camera jump.
            _coverRoofFromY = _coverRoofY;
            _coverRoofShare = 0;
        }
        _coverRoofToY = runner.ZemlinMaxY;
        _coverLeftAtZ = z;
        _underCover = std::min(_underCover + travelled / trailing, 1.0f);
    } else if (z - _coverLeftAtZ >= trailing) {
        // She has been out for the whole trailing distance, so the camera is out as well. Between
        // her leaving and this point the share keeps its value.
        _underCover = std::max(_underCover - travelled / trailing, 0.0f);
    }
    if (_underCover <= 0) {
        return;
    }
    _coverRoofShare = std::min(_coverRoofShare + travelled / trailing, 1.0f);
    _coverRoofY = Lerp(_coverRoofFromY, _coverRoofToY, _coverRoofShare);
    // A roof higher than the camera does not lift it.
    const Vec3 under{_position.x, std::min(_coverRoofY, _position.y), _position.z};
    _position = Lerp(_position, under, _underCover);
    // The aim is rebuilt from the lowered place with the record's two offsets, so at a full share
    // the camera looks along the record's own line.
    _target = Lerp(_target, under - positionOffset + targetOffset, _underCover);
}

void CharacterCamera::ForgetTheRoof() {
    _underCover = 0;
    // The lowest float makes her count as long out of any cover. Taking her present z below keeps
    // the first frame's travel from spanning everything since the last one.
    _coverLeftAtZ = std::numeric_limits<float>::lowest();
    _coverLastZ = Runner() ? _character->GamePosition().z : 0;
}

// An ordinary jump has a share of 0, so the view stays level. In the air the share closes in on
// its new value: at 60 frames a second by 1/30 of the gap, so from 0 towards 0.5 the first step is
// about 0.017. On the ground it changes at once, where there is hardly any height for it to act
// on.
float CharacterCamera::JumpShare(const Character& runner) {
    const Ref<Hoverboard> board = Hoverboard::Instance();
    const bool jumpsHigh = _hasSuperSneakers || runner.IsInLipFlight() || (board && board->isActive && board->isJumper);
    float share = 0;
    if (jumpsHigh || runner.IsDoubleJumping()) {
        share = runner.IsDoubleJumping() && runner.IsJumpingHigher() ? JUMP_SHARE_HIGH_DOUBLE_JUMP : JUMP_SHARE;
    }
    if (!runner.IsGrounded.Value()) {
        share = Lerp(_lastDeltaYFactor, share, JUMP_SHARE_RATE * Time::Delta());
    }
    _lastDeltaYFactor = share;
    return share;
}

float CharacterCamera::TunnelDip(const Character& runner) const {
    const float z = runner.GamePosition().z;
    // Past the tunnel's end the dip is zero even while the curve is still set.
    if (!offsetDeltaCurve || z >= _cameraModifierColliderEndGamePositionZ) {
        return 0;
    }
    return offsetDeltaCurve->Evaluate(z - _cameraModifierColliderStartGamePositionZ).y;
}

void CharacterCamera::MeasureSpeed() {
    const float speed = (_position.z - _lastZ) / Time::Delta();
    // A frame of no length in which the camera stood still gives 0 / 0, which counts as standing.
    _speed = std::isnan(speed) ? 0 : speed;
    _lastZ = _position.z;
}

// Builds the dip over distance, counted from her z at this call. For a length of 100 and a delta
// of -20 it is 0 at the start, -20 at 50 and 0 again at 100.
void CharacterCamera::EnterCameraModifierCollider(float colliderLength) {
    _cameraModifierColliderStartGamePositionZ = Runner() ? _character->GamePosition().z : 0;
    _cameraModifierColliderEndGamePositionZ = _cameraModifierColliderStartGamePositionZ + colliderLength;
    Curve curve;
    curve.AddKey(0, Vec3(0), -axis::UP, -axis::UP);
    curve.AddKey(colliderLength / 2, axis::UP * tunnelDelta);
    curve.AddKey(colliderLength, Vec3(0), axis::UP * TUNNEL_EXIT_SLOPE, axis::UP * TUNNEL_EXIT_SLOPE);
    offsetDeltaCurve = std::move(curve);
}

void CharacterCamera::ExitCameraModifierCollider() {
    offsetDeltaCurve.reset();
}

void CharacterCamera::OnModifiersChanged(CharacterModifierCollection& /*sender*/,
                                         const CharacterModifierCollectionChangedEventArgs& args) {
    const CharacterModifierCollectionChangeType change = args.CharacterModifierCollectionChangeType();
    if (change != CharacterModifierCollectionChangeType::Added &&
        change != CharacterModifierCollectionChangeType::Removed) {
        return;
    }
    if (!args.CharacterModifier() || !dynamic_cast<SuperSneakers*>(args.CharacterModifier().Get())) {
        return;
    }
    _hasSuperSneakers = change == CharacterModifierCollectionChangeType::Added;
    // The jump share may change with the sneakers, so the height is blended over to it.
    RestartBlend();
}

void CharacterCamera::Shake() {
    _diff = Vec3(0);
    StartRoutine("Shake", ShakeFading());
}

// `_diff` sums up random steps, so the offset wanders instead of flickering about one point. The
// factor 1 - t takes it back to zero at t = 1, with no call to `ResetShake`.
Routine CharacterCamera::ShakeFading() {
    co_await pTween::To(STUMBLE_SHAKE_SECONDS, {this, [this](float t) {
                                                    _diff += InsideUnitSphere();
                                                    _shake = _diff * (1 - t) * STUMBLE_SHAKE_AMPLITUDE * Time::Delta();
                                                }});
}

void CharacterCamera::Shake(float intensity) {
    _shake = InsideUnitSphere() * intensity * Time::Delta();
}

void CharacterCamera::ResetShake() {
    _shake = Vec3(0);
}

void CharacterCamera::FOVGip(float time, float multiplier) {
    // A second punch during the first would take the widened view for its normal one and come back
    // to that.
    if (_fovGipping || !_camera) {
        return;
    }
    StartRoutine("FOVGip", FieldOfViewPunch(time, multiplier));
}

Routine CharacterCamera::FieldOfViewPunch(float time, float multiplier) {
    _fovGipping = true;
    const float from = _camera->FieldOfView();
    const float widest = from * multiplier;
    co_await pTween::To(
        time, {this, [this, from, widest](float t) {
                   // Up in the first half and down in the second. From 68 with a multiplier of 1.2
                   // the view is 74.8 at t = 0.25, 81.6 at 0.5 and 74.8 again at 0.75.
                   _camera->SetFieldOfView(t < 0.5f ? Lerp(from, widest, 2 * t) : Lerp(widest, from, 2 * t - 1));
               }});
    _fovGipping = false;
}

}  // namespace zemlin
