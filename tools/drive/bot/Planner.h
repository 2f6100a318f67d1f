#pragma once

#include <vector>

#include "engine/math/Vectors.h"
#include "foundation/UsingEngine.h"

// The bot's mind: given what lies ahead and how the runner moves, which swipe keeps it alive. It knows the runner only
// as a player learns it, from the outside: how high a jump goes, how long a roll lasts, how far a lane change takes.
//
// Positions are in the world, with the runner's forward direction +z. Everything here is plain arithmetic, so that a
// test can lay out obstacles by hand.

namespace zemlin::drive {

enum class Swipe { None, Left, Right, Up, Down };

/// What a collider is to the runner.
enum class Footing {
    Blocks,  ///< Touching it is a crash or a stumble, unless the runner is on top of it.
    Trips,   ///< Touching it at all is a stumble: a bush or a low trigger.
    Slopes,  ///< A ramp: its top rises along z and carries the runner up.
};

struct Obstacle {
    Vec3 min;
    Vec3 max;
    Footing footing = Footing::Blocks;
    float zSpeed = 0;  ///< Units a second along z: moving trains come towards the runner.
};

/// The runner as it is now.
struct Runner {
    Vec3 feet;  ///< World position of the bottom of the controller.
    float speed = 110;
    float groundY = 0.6f;  ///< Of the track, where no obstacle stands.
    float laneX[3] = {-20, 0, 20};
    int lane = 1;  ///< The lane that it is in or sliding to.
    bool isSliding = false;
    bool isStepQueued = false;  ///< One more lane the same way, after this slide.
    float verticalSpeed = 0;
    bool isGrounded = true;
    float lastFootingY = 0.6f;  ///< Where its feet last stood: running off a roof is no jump over the train.
    float rollLeft = 0;         ///< Seconds of roll to come.
};

/// How the runner moves. Defaults are the game's own.
struct Moves {
    float gravity = 200;
    float jumpHeight = 20;
    float rollSeconds = 0.6f;
    float laneChangeDistance = 30;      ///< Units along z that a change of one lane takes, at any speed.
    float reactionSeconds = 1.0f / 30;  ///< From deciding to the game seeing the swipe: the finger's two frames.
    /// From the game seeing a sideways swipe to the runner starting across: the frame after. A plan that forgets it
    /// finds the second of two quick lane changes too late.
    float slideDelaySeconds = 1.0f / 60;
};

struct Plan {
    Swipe now = Swipe::None;  ///< The swipe to make at once.
    float survives = 0;       ///< Seconds before the best plan meets something; the horizon if never.
    int swipes = 0;           ///< In the whole plan.
};

class Planner {
public:
    static constexpr float HORIZON = 1.7f;        ///< Seconds looked ahead: 370 units at top speed.
    static constexpr float DECISION_STEP = 0.1f;  ///< Seconds between the moments at which a plan may swipe.
    static constexpr float SIMULATION_STEP = 1.0f / 60;
    /// Units ahead where a ramp in the next lane is worth a swipe: nearer, the lane change may clip its side.
    static constexpr Vec2 RAMP_APPROACH{40, 160};
    static constexpr int MOST_SWIPES = 3;  ///< In one plan: two lane changes and a jump. Each more costs 70 times.

    explicit Planner(Moves moves = {}) : _moves(moves) {}

    /// Searches the plans with the fewest swipes that get through the horizon, each swipe as late as it can be with a
    /// decision step to spare, and answers the first.
    Plan Choose(const Runner& runner, const std::vector<Obstacle>& obstacles) const;

    /// Seconds that the best plan which makes this swipe now survives.
    float SurvivesAfter(const Runner& runner, const std::vector<Obstacle>& obstacles, Swipe swipe) const;

    /// Whether the runner, swiping nothing, would meet something within the horizon: for tests and the report.
    float SurvivesUntouched(const Runner& runner, const std::vector<Obstacle>& obstacles) const;

private:
    struct Body;
    struct Search;

    /// Swipes towards a ramp in the next lane when that is safe: the roofs are the best part of a run.
    void RideNearbyRamp(const Runner& runner, const std::vector<Obstacle>& obstacles, Plan& plan) const;

    Moves _moves;
};

}  // namespace zemlin::drive
