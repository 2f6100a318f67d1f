#pragma once

#include <string>

#include "engine/math/Vectors.h"
#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

// Values that follow a target like a damped spring, taking about `SmoothTime` seconds. `Update` is one frame of scaled
// time; a step that is not a number is not taken.

namespace zemlin {

struct SmoothDampFloat {
    static void Describe(TypeBuilder<SmoothDampFloat>& type);

    SmoothDampFloat() : SmoothDampFloat(0, 0) {}
    SmoothDampFloat(float value, float smoothTime) : Target(value), SmoothTime(smoothTime), Value(value) {}

    void Update();
    std::string ToString() const;

    float Target;
    float SmoothTime;
    float Value;
    float valueSpeed = 0;
};

struct SmoothDampVector3 {
    SmoothDampVector3(Vec3 value, float smoothTime) : Target(value), SmoothTime(smoothTime), Value(value) {}

    void Update();
    std::string ToString() const;

    Vec3 Target;
    float SmoothTime;
    Vec3 Value;
    Vec3 Velocity;
};

/// With a time for each axis. One of exactly 0 takes its target at once.
struct SmoothDampVector3B {
    SmoothDampVector3B(Vec3 value, Vec3 smoothTime) : Target(value), SmoothTime(smoothTime), Value(value) {}

    void Update();
    std::string ToString() const;

    Vec3 Target;
    Vec3 SmoothTime;
    Vec3 Value;
    Vec3 Velocity;
};

}  // namespace zemlin
