/*
 * Turns a transform each frame in one of two ways, chosen by a flag. Spinning adds a small turn to
 * the present local rotation, so it builds on whatever is there. Swinging works out the angles
 * from the clock alone, so it overwrites other turns.
 */
#include "presentation/scenery/Rotate.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(Rotate);

namespace {

/// From `from` towards `to` and back, `travelled` degrees along the way.
float SwingAngle(float from, float to, float travelled) {
    if (from == to) {
        return 0;
    }
    // The sign gives the direction. From 30 to -10 it is -40: after 50 degrees PingPong has come
    // back to 30, and the result is 30 - 30 = 0.
    const float length = to - from;
    // A swing authored downwards goes the same way round as one authored upwards.
    return from + std::copysign(engine::PingPong(travelled, std::abs(length)), length);
}

}  // namespace

void Rotate::Describe(TypeBuilder<Rotate>& type) {
    type.Base<Component>()
        .Field("m_trans", &Rotate::m_trans)
        .Field("Rotate_X", &Rotate::Rotate_X)
        .Field("Rotate_Y", &Rotate::Rotate_Y)
        .Field("Rotate_Z", &Rotate::Rotate_Z)
        .Field("PingPong", &Rotate::PingPong)
        .Field("Rotate_X_To", &Rotate::Rotate_X_To)
        .Field("Rotate_Y_To", &Rotate::Rotate_Y_To)
        .Field("Rotate_Z_To", &Rotate::Rotate_Z_To)
        .Field("Rotate_X_Time_Offset", &Rotate::Rotate_X_Time_Offset)
        .Field("Rotate_Y_Time_Offset", &Rotate::Rotate_Y_Time_Offset)
        .Field("Rotate_Z_Time_Offset", &Rotate::Rotate_Z_Time_Offset)
        .Field("Speed", &Rotate::Speed);
}

void Rotate::WhenStarted() {
    // Replaces any transform loaded through the registered field.
    m_trans = &Node();
}

void Rotate::EachFrame() {
    if (!m_trans) {
        return;
    }
    if (PingPong) {
        Swing();
    } else {
        Spin();
    }
}

void Rotate::Spin() {
    const Vec3 turn = Vec3(Rotate_X, Rotate_Y, Rotate_Z) * Time::Delta();
    // The turn is multiplied on the right, so it goes about the object's own axes as they now
    // stand.
    m_trans->SetLocalRotation(m_trans->LocalRotation() * FromEuler(turn));
}

void Rotate::Swing() {
    // At Speed 100 an axis with 50 degrees to cover takes half a second each way, so axes of
    // different lengths fall out of step.
    const float travelled = Time::Scaled() * Speed;
    const Vec3 angles{SwingAngle(Rotate_X, Rotate_X_To, travelled + Rotate_X_Time_Offset),
                      SwingAngle(Rotate_Y, Rotate_Y_To, travelled + Rotate_Y_Time_Offset),
                      SwingAngle(Rotate_Z, Rotate_Z_To, travelled + Rotate_Z_Time_Offset)};
    m_trans->SetRotation(FromEuler(angles));
}

}  // namespace zemlin
