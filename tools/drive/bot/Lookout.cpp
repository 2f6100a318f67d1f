#include "drive/bot/Lookout.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "foundation/application/Layers.h"
#include "run/character/Character.h"
#include "track/route/Route.h"

namespace zemlin::drive {

namespace {

constexpr float LANE_WIDTH = 20;
/// Across the track from its middle: the lanes and the gaps between them, where pillars and signals stand.
constexpr float COLUMNS[] = {-20, -10, 0, 10, 20};
/// Above the ground: low barriers, the bars, the bodies of trains and what stands on their roofs.
constexpr float HEIGHTS[] = {1.5f, 4, 7, 9.5f, 12.5f, 16, 21, 26, 29, 33, 38};
constexpr float BEHIND = 40;          ///< Units behind the runner where the look starts, for what is alongside.
constexpr float FASTEST_TRAIN = 600;  ///< Units a second. A bigger jump between looks is a pooled object reused.
constexpr float ORIGIN_SHIFT = 1000;  ///< The whole world moving back is no motion of its own.
constexpr float TOUCH_MARGIN = 1.5f;

LayerSet Obstructions() {
    const Layers& layers = Layers::Instance();
    return LayerBit(layers.Default) | LayerBit(layers.Hit) | LayerBit(layers.Unremovable) | LayerBit(layers.Ramp);
}

/// None for what the runner goes through: pass volumes, track events, coins.
std::optional<Footing> FootingOf(const Collider& collider) {
    const Layers& layers = Layers::Instance();
    const int layer = collider.Owner().Layer();
    if (layer == layers.Hit) {
        return collider.IsTrigger() ? Footing::Trips : Footing::Blocks;
    }
    if (collider.IsTrigger()) {
        return std::nullopt;
    }
    return layer == layers.Ramp ? Footing::Slopes : Footing::Blocks;
}

/// The middle of the runner's route, across. Not from the runner's lane coordinate, which a lane change moves on after
/// the runner has moved for the frame: that put the lanes a few units off during every slide.
float RouteMiddle(const Character& runner) {
    const Vec3 game = runner.GamePosition();
    const float worldFromGame = runner.TransformPosition().x - game.x;
    return worldFromGame + Route::GetPosition(static_cast<float>(Route::GetTrackX(1)), game.z).x;
}

}  // namespace

void Lookout::PlaceLanes(const Character& runner, Runner& seen) {
    const float middle = RouteMiddle(runner);
    for (int lane = 0; lane < 3; ++lane) {
        seen.laneX[lane] = middle + (lane - 1) * LANE_WIDTH;
    }
}

void Lookout::Note(Collider& collider, float now) {
    const float minZ = collider.WorldBounds().Min().z;
    auto [entry, isNew] = _seen.try_emplace(&collider);
    Seen& seen = entry->second;
    if (isNew || !seen.collider) {
        seen = {Ref<Collider>(collider), minZ, now, 0};
        const std::string& tag = collider.Owner().Tag();
        const int layer = collider.Owner().Layer();
        const bool isObstacle = layer == Layers::Instance().Hit || layer == Layers::Instance().Ramp;
        if (isObstacle && !tag.empty() && tag != "Untagged") {
            ++_kindsMet[tag];
        }
    } else if (now > seen.when) {
        const float speed = (minZ - seen.minZ) / (now - seen.when);
        seen.zSpeed = std::abs(speed) < FASTEST_TRAIN ? speed : 0;
        seen.minZ = minZ;
        seen.when = now;
    }
    _inSight.push_back(&collider);
}

const std::vector<Obstacle>& Lookout::Look(const Character& runner, float now) {
    const Vec3 feet = runner.TransformPosition();
    if (std::abs(feet.z - _lastRunnerZ) > ORIGIN_SHIFT) {
        _seen.clear();
    }
    _lastRunnerZ = feet.z;
    std::erase_if(_seen, [](const auto& entry) { return !entry.second.collider; });

    _inSight.clear();
    const LayerSet layers = Obstructions();
    const float middle = RouteMiddle(runner);
    for (const float column : COLUMNS) {
        for (const float height : HEIGHTS) {
            // Both ways, since a ray that starts inside a long train does not see it.
            const Vec3 near(middle + column, height, feet.z - BEHIND);
            const Vec3 far(middle + column, height, feet.z + REACH);
            for (const Ray& ray : {Ray{near, {0, 0, 1}}, Ray{far, {0, 0, -1}}}) {
                Physics::CastRayThroughAll(ray, REACH + BEHIND, layers, _hits);
                for (const RayHit& hit : _hits) {
                    if (hit.collider && FootingOf(*hit.collider)) {
                        Note(*hit.collider, now);
                    }
                }
            }
        }
    }

    std::ranges::sort(_inSight);
    const auto [end, last] = std::ranges::unique(_inSight);
    _inSight.erase(end, last);
    _obstacles.clear();
    for (const Collider* collider : _inSight) {
        const Bounds bounds = collider->WorldBounds();
        const Seen& seen = _seen.at(collider);
        const bool moves = collider->Owner().HasTag("HitMovingTrain");
        _obstacles.push_back({bounds.Min(), bounds.Max(), *FootingOf(*collider), moves ? seen.zSpeed : 0});
    }
    return _obstacles;
}

std::string Lookout::TouchedTag(const Character& runner) const {
    const Bounds body = runner.GetBounds();
    const Bounds near{body.centre, body.extents + Vec3(TOUCH_MARGIN)};
    for (const auto& [pointer, seen] : _seen) {
        if (seen.collider && FootingOf(*seen.collider) != Footing::Slopes &&
            seen.collider->WorldBounds().Intersects(near) &&
            seen.collider->WorldBounds().Max().y > runner.TransformPosition().y + TOUCH_MARGIN) {
            const std::string& tag = seen.collider->Owner().Tag();
            return tag.empty() ? seen.collider->Owner().Name() : tag;
        }
    }
    return "none";
}

}  // namespace zemlin::drive
