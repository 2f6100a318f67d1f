#pragma once

#include "engine/math/Vectors.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"
#include "foundation/motion/SmoothDampers.h"

namespace zemlin {

/// How the follow camera uses a record.
ENGINE_ENUM(CameraDataMode, CameraUpdateEnabled_IgnoreMe = 0, CameraUpdateEnabled_UseMyCameraData = 1,
            CameraUpdateEnabled_DoNotUseMyCameraData = 2, CameraUpdateDisabled = 3);

/// Where the follow camera sits relative to the runner, what it looks at, and how softly it follows. The running
/// camera's record is set in the scene; the others are made in code with these defaults.
///
/// The defaults make no running camera: their mode leaves the camera where it stands. A scene's running record says
/// `CameraUpdateEnabled_UseMyCameraData`, and smooths neither z: a smoothed z trails the runner by about the speed
/// times its smooth time, farther as the run speeds up. The game's framing is 33 up and 33 behind, at a field of view
/// of 68.
class CameraData {
public:
    static void Describe(TypeBuilder<CameraData>& type);

    static constexpr CameraDataMode CAMERA_MODE_DEFAULT = CameraDataMode::CameraUpdateEnabled_IgnoreMe;
    static constexpr float FIELD_OF_VIEW_DEFAULT = 40;                               ///< Degrees, bottom edge to top.
    static constexpr float FIELD_OF_VIEW_SMOOTH_TIME_DEFAULT = 0.2f;                 ///< Seconds.
    static constexpr Vec3 CAMERA_TARGET_OFFSET_DEFAULT{0, 20, 0};                    ///< Units from the runner.
    static constexpr Vec3 CAMERA_POSITION_OFFSET_DEFAULT{0, 33, -33};                ///< Units from the runner.
    static constexpr Vec3 CAMERA_TARGET_OFFSET_SMOOTH_TIME_DEFAULT{0.05f, 0.1f, 0};  ///< Seconds for each axis.
    static constexpr Vec3 CAMERA_POSITION_OFFSET_SMOOTH_TIME_DEFAULT{0, 0, 0};       ///< Seconds for each axis.
    static constexpr float TRANSFORM_TWEEN_DURATION = 0.5f;                          ///< Seconds.

    CameraDataMode CameraDataMode() const { return _cameraDataMode; }
    void SetCameraDataMode(zemlin::CameraDataMode mode) { _cameraDataMode = mode; }
    bool DontMoveInY() const { return _dontMoveInY; }
    SmoothDampFloat& FieldOfView() { return _fieldOfView; }
    const SmoothDampFloat& FieldOfView() const { return _fieldOfView; }
    Vec3 CameraTargetOffset() const { return _cameraTargetOffset; }
    Vec3 CameraTargetOffsetSmoothTime() const { return _cameraTargetOffsetSmoothTime; }
    Vec3 CameraPositionOffset() const { return _cameraPositionOffset; }
    void SetCameraPositionOffset(Vec3 offset) { _cameraPositionOffset = offset; }
    Vec3 CameraPositionOffsetSmoothTime() const { return _cameraPositionOffsetSmoothTime; }
    float TransformTweenDuration() const { return _transformTweenDuration; }

private:
    zemlin::CameraDataMode _cameraDataMode = CAMERA_MODE_DEFAULT;
    /// The look target keeps its height, so jumps and ramps do not tilt the view.
    bool _dontMoveInY = false;
    /// Its target is the field of view taken when the record is forced.
    SmoothDampFloat _fieldOfView{FIELD_OF_VIEW_DEFAULT, FIELD_OF_VIEW_SMOOTH_TIME_DEFAULT};
    Vec3 _cameraTargetOffset = CAMERA_TARGET_OFFSET_DEFAULT;
    /// Seconds for each axis; 0 follows at once. A z time above 0 lets the runner draw away from the view.
    Vec3 _cameraTargetOffsetSmoothTime = CAMERA_TARGET_OFFSET_SMOOTH_TIME_DEFAULT;
    Vec3 _cameraPositionOffset = CAMERA_POSITION_OFFSET_DEFAULT;
    /// Seconds for each axis, as for the target.
    Vec3 _cameraPositionOffsetSmoothTime = CAMERA_POSITION_OFFSET_SMOOTH_TIME_DEFAULT;
    /// Seconds of the blend from the previous framing. Near 0 a change of record is a cut.
    float _transformTweenDuration = TRANSFORM_TWEEN_DURATION;
};

}  // namespace zemlin
