#pragma once

#include <limits>
#include <optional>

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/motion/SmoothDampers.h"
#include "run/camera/CameraData.h"
#include "track/curves/Curve.h"

namespace engine {
class Camera;
}

namespace zemlin {

class Character;
class CharacterModifierCollection;
class CharacterModifierCollectionChangedEventArgs;
class MainCamera;

/// The game camera's controller. Late in each frame, once the runner has moved, it puts the camera behind and above
/// the runner and aims it ahead, smoothing each axis on its own. A jump lifts the view only partly, a tunnel dips it,
/// a covered station keeps it under the roof, and every change of record blends over half a second.
///
/// The menu frames the scene itself; the running states use the running record; in the custom state the flights set
/// `Position` and `Target` themselves. It also shakes, punches the field of view, and measures its own speed along z.
class CharacterCamera : public Component {
public:
    ENGINE_NESTED_ENUM(CameraState, Menu, DefaultRunning, Custom);

    /// Degrees. The running field of view that the run and the flights come back to.
    static constexpr float DefaultFieldOfView = 68.0f;
    static constexpr float LOW_ASPECT_RATIO = 1.5f;
    static constexpr float HIGH_ASPECT_RATIO = 2.2f;
    static constexpr float FRONTSCREEN_FOV_LOW_ASPECT_RATIO = 71.0f;
    static constexpr float FRONTSCREEN_FOV_HIGH_ASPECT_RATIO = 80.0f;

    static void Describe(TypeBuilder<CharacterCamera>& type);

    /// Found in the scene, and set up, on first use.
    static Ref<CharacterCamera> Instance();

    void SetCameraState(CameraState state);
    /// Makes the record active at once and snaps the camera to it, where it stands or at that local placement.
    void SetCameraDataForcefully(const zemlin::CameraData& cameraData);
    void SetCameraDataForcefully(const zemlin::CameraData& cameraData, Vec3 localPosition, Quat localRotation);
    /// A record that holds the camera still, with the menu's field of view for this screen.
    static zemlin::CameraData GetDefaultCameraDataForMenu();
    /// Degrees, from the screen's longer side over its shorter.
    static float GetFOVForAspectRatio(float aspectRatio);

    /// The runner has entered a tunnel of that length in z.
    void EnterCameraModifierCollider(float colliderLength);
    void ExitCameraModifierCollider();

    /// A short shake that dies away, as for a stumble.
    void Shake();
    /// A random offset of about that size a second, kept until the next call or `ResetShake`.
    void Shake(float intensity);
    void ResetShake();
    /// Widens the field of view by the multiplier and back again, over `time` seconds.
    void FOVGip(float time, float multiplier);

    /// Where the camera is and what it looks at, shake and blend aside.
    Vec3 Position() const { return _position; }
    void SetPosition(Vec3 position) { _position = position; }
    Vec3 Target() const { return _target; }
    void SetTarget(Vec3 target) { _target = target; }
    /// Units per second along z.
    float Speed() const { return _speed; }
    const std::optional<zemlin::CameraData>& CameraData() const { return _currentCameraData; }
    Ref<engine::Camera> Camera() const { return _camera; }
    Ref<zemlin::MainCamera> MainCamera() const { return _mainCamera; }
    Vec3 CameraPositionValue() const { return _cameraPosition.Value; }
    /// The runner's x that the camera stands over now: hers once it has caught up with her, where she was a moment
    /// ago while it lags her through a lane change. None while it does not follow her.
    std::optional<float> RunnerXInView() const;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void LateInFrame() override;

    void SetUp();
    /// Found in the scene the first time that it is needed.
    Ref<Character> Runner();
    void SetCameraData(const zemlin::CameraData& cameraData);
    void RestartBlend();
    void RestartSmoothersOnRunner();
    void FollowRunner(const zemlin::CameraData& data);
    /// Inside a covered station the camera stays below the roof, eased in and out as the camera itself passes.
    void KeepUnderTheRoof(const Character& runner, Vec3 positionOffset, Vec3 targetOffset);
    void ForgetTheRoof();
    float JumpShare(const Character& runner);
    float TunnelDip(const Character& runner) const;
    void MeasureSpeed();
    void OnStumble();
    void OnModifiersChanged(CharacterModifierCollection& sender,
                            const CharacterModifierCollectionChangedEventArgs& args);
    Routine ShakeFading();
    Routine FieldOfViewPunch(float time, float multiplier);

    /// Units that the camera moves up at the middle of a tunnel; negative dips it under the roof.
    float tunnelDelta = -20;
    /// Factor on the look target's x: below 1 the view turns less than the runner moves across.
    float _cameraModifierX = 0.75f;
    /// Share of the camera's tunnel dip that the look target takes too: at 1 the view only moves down, below 1 it also
    /// tilts up.
    float _cameraModifierY = 0.5f;
    zemlin::CameraData _defaultCameraData;

    bool _isSetUp = false;
    Vec3 _position{0};
    Vec3 _target{0};
    float _speed = 0;
    std::optional<zemlin::CameraData> _currentCameraData;
    CameraState _currentCameraState = CameraState::Menu;
    SmoothDampVector3B _cameraTarget{Vec3(0), zemlin::CameraData::CAMERA_TARGET_OFFSET_SMOOTH_TIME_DEFAULT};
    SmoothDampVector3B _cameraPosition{Vec3(0), zemlin::CameraData::CAMERA_POSITION_OFFSET_SMOOTH_TIME_DEFAULT};
    float _previousCameraEndYPosition = 0;
    float _previousCameraEndXRotation = 0;
    float _tweenTimeTransform = 0;
    float _lastDeltaYFactor = 0;
    bool _hasSuperSneakers = false;
    std::optional<Curve> offsetDeltaCurve;
    float _cameraModifierColliderStartGamePositionZ = 0;
    float _cameraModifierColliderEndGamePositionZ = 0;
    /// From 0 to 1: how far the camera has come under the roof of a covered station, by her travel since she entered
    /// or, once she has left it, since the camera itself came out.
    float _underCover = 0;
    float _coverRoofY = 0;
    /// The roof heights that the camera goes between, stepping from one cover into another, and how far it has come.
    float _coverRoofFromY = 0;
    float _coverRoofToY = 0;
    float _coverRoofShare = 1;
    float _coverLeftAtZ = std::numeric_limits<float>::lowest();  ///< Her game z when she was last under the roof.
    float _coverLastZ = 0;
    Vec3 _shake{0};
    Vec3 _diff{0};
    bool _fovGipping = false;
    float _lastZ = 0;
    Ref<Character> _character;
    Ref<engine::Camera> _camera;
    Ref<zemlin::MainCamera> _mainCamera;
};

}  // namespace zemlin
