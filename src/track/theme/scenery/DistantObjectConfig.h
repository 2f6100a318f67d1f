#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"
#include "track/environment/EnvironmentKind.h"

namespace engine {
class Transform;
}

namespace zemlin {

/// Spacing that holds across all of a theme's distant objects, in game z units.
class DistantObjectGlobalConfig {
public:
    static void Describe(TypeBuilder<DistantObjectGlobalConfig>& type);

    float GlobalMinDistanceFirstSpawn() const { return _globalMinDistanceFirstSpawn; }
    float GlobalMinDistanceBetween() const { return _globalMinDistanceBetween; }

private:
    float _globalMinDistanceFirstSpawn = 0;
    float _globalMinDistanceBetween = 0;
};

/// One kind of distant scenery: which templates, on which side, how far out, and how often.
class DistantObjectConfig {
public:
    ENGINE_NESTED_ENUM(EnvironmentSide, Left, Right, Both);

    static void Describe(TypeBuilder<DistantObjectConfig>& type);

    const std::string& Name() const { return _name; }
    const std::vector<Ref<Transform>>& Prefabs() const { return _prefabs; }
    EnvironmentSide Side() const { return _environmentSide; }
    /// Empty for every kind.
    const std::vector<zemlin::EnvironmentKind>& EnvironmentKind() const { return _environmentKind; }
    float ProjectionSourceOffsetXMin() const { return _projectionSourceOffsetXMin; }
    float ProjectionSourceOffsetXMax() const { return _projectionSourceOffsetXMax; }
    float MinDistanceFirstSpawn() const { return _minDistanceFirstSpawn; }
    float MinDistanceBetween() const { return _minDistanceBetween; }
    float SpawnProbability() const { return _spawnProbability; }

    /// Drawn from the shared generator, which leaves the run's seeded one alone.
    Ref<Transform> GetRandomPrefab() const;

private:
    std::string _name;
    std::vector<Ref<Transform>> _prefabs;
    EnvironmentSide _environmentSide = EnvironmentSide::Both;
    std::vector<zemlin::EnvironmentKind> _environmentKind;
    // World units to the side of the track; anything past 250 is drawn nearer and smaller.
    float _projectionSourceOffsetXMin = 0;
    float _projectionSourceOffsetXMax = 0;
    // Game z units. The spacing must be above 0: it also sets how many copies are preloaded.
    float _minDistanceFirstSpawn = 0;
    float _minDistanceBetween = 0;
    float _spawnProbability = 0;  ///< 0 to 1, at each check that the spacing allows.
};

}  // namespace zemlin
