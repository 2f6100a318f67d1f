#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Spins an object, or swings it to and fro between two sets of angles. Angles are in degrees.
class Rotate : public Component {
public:
    static void Describe(TypeBuilder<Rotate>& type);

    Ref<Transform> m_trans;  ///< Taken from its own object when it starts.
    /// Spinning: degrees a second about each local axis. Swinging: the angles to swing from.
    float Rotate_X = 0;
    float Rotate_Y = 0;
    float Rotate_Z = 0;
    /// Swings to and fro instead of spinning, and sets the world angles outright.
    bool PingPong = false;
    /// The angles to swing to. An axis whose two angles are equal is held at 0.
    float Rotate_X_To = 0;
    float Rotate_Y_To = 0;
    float Rotate_Z_To = 0;
    /// Degrees into each axis's swing, so that neighbours need not swing in step.
    float Rotate_X_Time_Offset = 0;
    float Rotate_Y_Time_Offset = 0;
    float Rotate_Z_Time_Offset = 0;
    float Speed = 100;  ///< Degrees a second of swing. 0 holds every axis at its from-angle.

private:
    void WhenStarted() override;
    void EachFrame() override;

    void Spin();
    void Swing();
};

}  // namespace zemlin
