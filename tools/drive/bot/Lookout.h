#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "drive/bot/Planner.h"
#include "engine/physics/Collider.h"

namespace zemlin {
class Character;
}

namespace zemlin::drive {

/// The bot's eyes: what stands on the track ahead of the runner, found by looking along each lane and between them at
/// the heights where things can be, as a player scans the screen. It reads colliders, their tags and layers, and
/// nothing of the track's own plans.
class Lookout {
public:
    static constexpr float REACH = 640;  ///< Units ahead: the planner's horizon at top speed, with moving trains.

    /// What is there now. A moving train gets the speed that it showed since the last look.
    const std::vector<Obstacle>& Look(const Character& runner, float now);

    /// Where the lanes are, for the runner as the planner sees it.
    static void PlaceLanes(const Character& runner, Runner& seen);

    /// How many of each kind the runner has come near, by tag.
    const std::map<std::string, int>& KindsMet() const { return _kindsMet; }
    /// Starts the count of kinds met again, for a new report.
    void ForgetKindsMet() { _kindsMet.clear(); }

    /// The tag of the obstacle that the runner is touching, or "none": for the report on a crash.
    std::string TouchedTag(const Character& runner) const;

private:
    struct Seen {
        Ref<Collider> collider;
        float minZ = 0;
        float when = 0;
        float zSpeed = 0;
    };

    void Note(Collider& collider, float now);

    std::unordered_map<const Collider*, Seen> _seen;
    std::vector<const Collider*> _inSight;
    std::vector<Obstacle> _obstacles;
    std::map<std::string, int> _kindsMet;
    std::vector<RayHit> _hits;
    float _lastRunnerZ = 0;
};

}  // namespace zemlin::drive
