#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Vectors.h"
#include "foundation/UsingEngine.h"

// The bot's mind: given what lies ahead and how the runner moves, which swipe keeps it alive. It knows the runner as a
// practised player does: how high a jump goes and the shape of a high one, how long a roll lasts, how far a lane
// change takes, where a pogo-stick ride comes down. It never changes what the runner does but by a swipe.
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
    float lastFootingY = 0.6f;    ///< Where its feet last stood: running off a roof is no jump over the train.
    float rollLeft = 0;           ///< Seconds of roll to come.
    float rollFading = 0;         ///< Seconds in which a roll that a dodge ended still keeps the runner from rolling.
    bool isJumpBuffered = false;  ///< Asked for in the air: the game jumps the moment the runner touches the ground.
    bool jumpsHigher = false;     ///< Super sneakers on: each jump is a high one.
    /// A high jump under way, which rises along a curve over the ground covered rather than under gravity.
    struct HighJump {
        float along = 0;   ///< Units along z since it began.
        float length = 0;  ///< Units along z that the rise takes; then the runner falls from the top.
        float fromY = 0;   ///< Where the feet were when it began.
        float height = 0;  ///< Of the top above that.
    };
    std::optional<HighJump> highJump;
    /// A pogo-stick ride under way: the runner follows its arc through everything, and only where it comes down counts.
    struct PogoRide {
        float along = 0;   ///< Units along z since it began.
        float fromY = 0;   ///< Where the feet were when it began.
        float trackY = 0;  ///< Where the arc's heights are measured from.
        /// The ride moves the runner without its controller, which still holds whether it stood on the ground when
        /// the ride began: if so, the first step after a roll off the ride takes it for a landing and stops the slam.
        bool isControllerGrounded = false;
    };
    std::optional<PogoRide> pogo;
    bool isFromHeight = false;  ///< Not yet down from a flight or a ride, when a roll slams harder.
};

/// A curve over 0 to 1, at even steps, joined by straight lines.
using SampledCurve = std::array<float, 33>;

template <class Shape>
constexpr SampledCurve Sample(Shape shape) {
    SampledCurve curve{};
    for (std::size_t i = 0; i < curve.size(); ++i) {
        curve[i] = shape(static_cast<float>(i) / static_cast<float>(curve.size() - 1));
    }
    return curve;
}

/// How the runner moves. Defaults are the game's own.
struct Moves {
    float gravity = 200;
    float jumpHeight = 20;
    float highJumpHeight = 40;       ///< Units, with super sneakers: over a train car.
    float highJumpApexRatio = 0.5f;  ///< Share of a flat jump of that height whose length the high jump's rise takes.
    /// The rise of a high jump, 0 to 1 of its height, over its length from 0 to 1.
    SampledCurve highJumpRise = Sample([](float t) { return t * (2 - t); });
    float rollFromHeightSpeed = 250;    ///< Units a second down, for a roll in the air just after a flight or a ride.
    float pogoHeight = 95;              ///< Units: the scale of the pogo stick's arc.
    float pogoDistance = 800;           ///< Units along z of the whole ride.
    float pogoFadeIn = 0.1f;            ///< Share of the ride over which the runner joins the arc from where it was.
    float pogoLaneChangeDistance = 60;  ///< Units along z that a change of one lane takes on the ride.
    float pogoLandingHop = 0;           ///< Units: the height of the hop that ends the ride.
    SampledCurve pogoArc = Sample(
        [](float t) { return 4 * t * (1 - t); });  ///< Height, 0 to 1 of `pogoHeight`, over the ride from 0 to 1.
    float rollSeconds = 0.6f;
    /// Seconds in which a dodge on the ground fades a roll out. The bot counts the runner as standing from the dodge
    /// on, but the game swallows a swipe down until the fade is over.
    float dodgeRollFade = 0.2f;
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
