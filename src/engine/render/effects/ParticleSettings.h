#pragma once

#include <vector>

#include "engine/math/HermiteCurve.h"
#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/render/effects/ColorRamp.h"

namespace engine {

/// Each particle draws its own value from between the two.
struct Spread {
    static void Describe(TypeBuilder<Spread>& type);

    float least = 0;
    float most = 0;
};

struct ParticleBurst {
    static void Describe(TypeBuilder<ParticleBurst>& type);

    float time = 0;  ///< Seconds into each cycle.
    int count = 0;
};

/// Where particles are born and which way they fly, in the emitter's space.
/// - `Cone`: from a disc of `radius` in the x-y plane, along +z give or take `coneAngle`.
/// - `Sphere`: from within `radius`, outward.
/// - `Ring`: from a circle of `radius` in the x-y plane, outward.
/// - `Box`: from within `boxSize`, along +z.
ENGINE_ENUM(EmitterShape, Cone, Sphere, Ring, Box);

/// `Motion` faces the camera too, but with the texture's top pointing the way it flies. `Up` lies flat.
ENGINE_ENUM(ParticleFacing, Camera, Motion, Up);

/// What an emitter does. Lengths are in the emitter's own units, times in seconds and angles in degrees.
struct ParticleSettings {
    static void Describe(TypeBuilder<ParticleSettings>& type);

    float duration = 1;  ///< Of one cycle.
    bool loops = true;
    float startDelay = 0;
    bool playsWhenEnabled = true;
    bool worldSpace = false;    ///< Particles stay where they were born, instead of moving with the emitter.
    bool unscaledTime = false;  ///< For menus, which also show while the game is paused.
    float simulationSpeed = 1;
    int maxParticles = 200;  ///< Further ones are not born.

    bool emits = true;  ///< Off, the cycle goes on and living particles finish, but none are born.
    float rate = 0;     ///< Particles a second.
    std::vector<ParticleBurst> bursts;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float coneAngle = 0;
    Vec3 boxSize;

    Spread lifetime{1, 1};
    Spread startSpeed;
    Spread startSize{1, 1};
    Spread startAngle;
    Spread spin;  ///< Degrees a second.
    ColorRamp startColor;
    bool randomStartColor = true;  ///< From anywhere on the ramp; else from as far along it as the cycle is.

    Vec3 acceleration;  ///< Along the world's axes.
    float drag = 0;     ///< The rate at which speed dies away: 1 leaves about a third after a second.
    ColorRamp colorOverLife;
    HermiteCurve sizeOverLife;  ///< A factor; with no keys, 1.

    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0;     ///< Facing its motion, a particle is longer by the distance that it flies in this time.
    int sheetColumns = 1;  ///< The texture is a grid of pictures, of which each particle shows one at random.
    int sheetRows = 1;
};

}  // namespace engine
