#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule that is walked through the solid colliders, stopping and sliding, and always stands upright. It has no
/// gravity: the caller pushes it down. Writing its transform teleports it. It ignores the colliders on and below its
/// own object.
///
/// While it detects no collisions the rest of the world does not see it: it touches no trigger, stops no other
/// controller and no ray hits it, though its own moves still walk among the solids. Detecting them again is as
/// enabling it again: the triggers that it stands in are entered afresh.
class CapsuleController : public CapsuleCollider {
public:
    static void Describe(TypeBuilder<CapsuleController>& type);

    /// Does nothing while the controller is disabled. A zero motion leaves `IsGrounded` as it is.
    void Move(Vec3 motion);

    /// Whether the last move touched ground.
    bool IsGrounded() const { return _isGrounded; }
    /// What the last move achieved, per second of its frame.
    Vec3 Velocity() const { return _velocity; }

    float Skin() const { return _skin; }
    void SetSkin(float skin) { _skin = skin; }

    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);

    Solid WorldSolid() const override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    float _skin = 0.2f;        ///< Units that it keeps from every surface. A trigger must stand prouder than this.
    float _stepHeight = 2.5f;  ///< Units. It walks up a lower ledge and stops at a higher one.
    float _slopeLimit = 45;    ///< Degrees, under 90. A steeper surface is a wall.

    bool _detectCollisions = true;  ///< Not stored: a copy, or a new scene, starts detecting.
    bool _isGrounded = false;
    Vec3 _velocity;
};

}  // namespace engine
