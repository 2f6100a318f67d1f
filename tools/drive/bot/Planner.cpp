#include "drive/bot/Planner.h"

#include <algorithm>
#include <cmath>

namespace zemlin::drive {

namespace {

constexpr float STEP_HEIGHT = 2.5f;  ///< The controller walks up an edge this high: a ramp's slope, a roof's seam.
constexpr float RADIUS = 2;          ///< Of the runner's trigger, across and along the track.
constexpr float FOOTING = 1.7f;      ///< Half the width of the controller with its skin: what stands on an edge.
constexpr float REACH_AHEAD = 3;     ///< The trigger stands a unit proud of the controller in front.
constexpr float HEIGHT = 11;         ///< From the feet to the top of the trigger.
constexpr float ROLLING_HEIGHT = 6;  ///< The same, squeezed for a roll.
constexpr float ALONG_MARGIN = 4;    ///< Units along z kept clear of every obstacle, for the bot's coarse clock.
constexpr float OVERHEAD_MARGIN = 0.5f;
constexpr float CLEARANCE = 0.5f;  ///< Over the top of something jumped.
constexpr float SKIN = 0.2f;       ///< The controller stands this far above what carries it.
/// Seconds after running off an edge in which the game may still find the runner on it: a roll then does not slam
/// it down, and a plan that needs the slam is one frame from a crash.
constexpr float EDGE_GRACE = 1.5f / 60;
constexpr float LANES = 3;

float Evaluate(const SampledCurve& curve, float progress) {
    const float at = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(curve.size() - 1);
    const auto below = std::min(static_cast<std::size_t>(at), curve.size() - 2);
    return curve[below] + (curve[below + 1] - curve[below]) * (at - static_cast<float>(below));
}

bool Overlaps(float lowA, float highA, float lowB, float highB) {
    return lowA < highB && lowB < highA;
}

/// Where a ramp's top is at z, rising from the ground at its low end to its high one. Its box reaches below the
/// ground, since the deck is tilted.
float RampTop(const Obstacle& ramp, float z, float shift, float ground) {
    const float low = ramp.min.z + shift;
    const float length = std::max(ramp.max.z - ramp.min.z, 1.0f);
    const float along = std::clamp((z - low) / length, 0.0f, 1.0f);
    const float bottom = std::max(ramp.min.y, ground);
    return bottom + along * (ramp.max.y - bottom);
}

}  // namespace

struct Planner::Body {
    float time = 0;
    float x = 0;
    float z = 0;
    float feet = 0;
    float feetBefore = 0;  ///< At the start of the last step.
    float verticalSpeed = 0;
    bool isGrounded = true;
    float lastFooting = 0;  ///< Where the feet last stood: a roof left behind is not jumped over.
    int lane = 1;
    float slideFromX = 0;
    float slideToX = 0;
    float slideSeconds = 0;
    float slideDone = -1;       ///< Seconds into the slide; negative when there is none.
    float slideWait = 0;        ///< Seconds before a slide just asked for starts to move.
    int slideStep = 0;          ///< -1 or +1 while sliding.
    bool isStepQueued = false;  ///< A swipe the same way during a slide: the game makes it when the slide ends.
    float rollLeft = 0;
    float rollFading = 0;
    float sinceGrounded = 0;      ///< Seconds in the air.
    bool isJumpBuffered = false;  ///< Asked for while falling: the game jumps on touching the ground.
    float highJumpFromZ = 0;
    float highJumpLength = 0;  ///< Units along z of a high jump's rise; 0 when none is under way.
    float highJumpFromY = 0;
    float highJumpHeight = 0;
    bool isOnPogo = false;
    float pogoFromZ = 0;
    float pogoFromY = 0;
    float pogoTrackY = 0;
    bool isControllerGroundedOnPogo = false;  ///< Its controller still holds that it stands where the ride began.
    bool isFromHeight = false;
};

struct Planner::Search {
    struct Outcome {
        float survives = 0;
        int swipes = 0;
    };

    const Planner& planner;
    const Runner& runner;
    const std::vector<Obstacle>& obstacles;
    Swipe first = Swipe::None;

    float JumpSpeed() const { return std::sqrt(2 * planner._moves.gravity * planner._moves.jumpHeight); }

    /// The highest thing that the feet can stand on here: the track, a roof, a ramp.
    float Support(const Body& body) const {
        float support = runner.groundY;
        for (const Obstacle& obstacle : obstacles) {
            if (obstacle.footing == Footing::Trips) {
                continue;
            }
            const float shift = obstacle.zSpeed * body.time;
            if (!Overlaps(body.x - FOOTING, body.x + FOOTING, obstacle.min.x, obstacle.max.x) ||
                !Overlaps(body.z - 1, body.z + 1, obstacle.min.z + shift, obstacle.max.z + shift)) {
                continue;
            }
            const float top =
                obstacle.footing == Footing::Slopes ? RampTop(obstacle, body.z, shift, runner.groundY) : obstacle.max.y;
            if (top <= body.feet + STEP_HEIGHT && top > support) {
                support = top;
            }
        }
        return support;
    }

    /// How high a runner on a ramp will be when it gets there: a roof is met from the ramp's top, not from below.
    float FeetOnArrival(const Body& body, float z) const {
        float feet = body.feet;
        for (const Obstacle& ramp : obstacles) {
            const float shift = ramp.zSpeed * body.time;
            if (ramp.footing == Footing::Slopes &&
                Overlaps(body.x - RADIUS / 2, body.x + RADIUS / 2, ramp.min.x, ramp.max.x) &&
                Overlaps(body.z - 1, z + 1, ramp.min.z + shift, ramp.max.z + shift) &&
                RampTop(ramp, body.z, shift, runner.groundY) <= body.feet + STEP_HEIGHT) {
                feet = std::max(feet, RampTop(ramp, z, shift, runner.groundY));
            }
        }
        return feet;
    }

    bool Touches(const Body& body, float fromZ) const {
        const float height = body.rollLeft > 0 ? ROLLING_HEIGHT : HEIGHT;
        for (const Obstacle& obstacle : obstacles) {
            const float shift = obstacle.zSpeed * body.time;
            const float margin = obstacle.footing == Footing::Slopes ? 0 : ALONG_MARGIN;
            if (!Overlaps(body.x - RADIUS, body.x + RADIUS, obstacle.min.x, obstacle.max.x) ||
                !Overlaps(fromZ - RADIUS + 1, body.z + REACH_AHEAD, obstacle.min.z + shift - margin,
                          obstacle.max.z + shift + margin)) {
                continue;
            }
            if (obstacle.footing == Footing::Slopes) {
                // A ramp is a deck on legs: walked up from its low end, or landed on from above, but one slid into
                // from the side is met under its deck.
                const bool isAlong = body.x - RADIUS >= obstacle.min.x && body.x + RADIUS <= obstacle.max.x;
                const bool isOn = isAlong ? body.feet + STEP_HEIGHT >= RampTop(obstacle, fromZ, shift, runner.groundY)
                                          : body.feet >= RampTop(obstacle, body.z, shift, runner.groundY) + CLEARANCE;
                if (!isOn) {
                    return true;
                }
                continue;
            }
            if (obstacle.footing == Footing::Trips) {
                if (Overlaps(body.feet, body.feet + height, obstacle.min.y, obstacle.max.y)) {
                    return true;
                }
                continue;
            }
            const float top = obstacle.max.y;
            if (!body.isGrounded && body.feetBefore >= top + CLEARANCE && body.feet >= top) {
                continue;  // Coming down on top of it: the step lands it there.
            }
            const bool cameFromLevel = body.lastFooting >= top - STEP_HEIGHT;
            const float onTop = body.isGrounded || cameFromLevel ? top - STEP_HEIGHT : top + CLEARANCE;
            const float feet = body.isGrounded ? FeetOnArrival(body, obstacle.min.z + shift) : body.feet;
            if (feet < onTop && body.feet + height + OVERHEAD_MARGIN > obstacle.min.y) {
                return true;
            }
        }
        return false;
    }

    /// Never against the outer wall, which stumbles the runner; during a slide, one more step the same way.
    static bool CanStep(const Body& body, int step) {
        const int lane = body.lane + step;
        if (lane < 0 || lane >= LANES) {
            return false;
        }
        return body.slideDone < 0 || (step == body.slideStep && !body.isStepQueued);
    }

    /// Units along z of a change of one lane, which the ride on a pogo stick stretches; a queued one keeps it.
    float SlideDistance(const Body& body) const {
        return body.isOnPogo ? planner._moves.pogoLaneChangeDistance : planner._moves.laneChangeDistance;
    }

    void StartSlide(Body& body, int step, float wait = 0) const {
        const int lane = std::clamp(body.lane + step, 0, 2);
        body.slideFromX = body.x;
        body.slideToX = runner.laneX[lane];
        body.slideSeconds = SlideDistance(body) / std::max(runner.speed, 1.0f);
        body.slideDone = 0;
        body.slideWait = wait;
        body.slideStep = step;
        body.lane = lane;
        if (body.isGrounded) {
            // The dodge on the ground takes over from the roll as it fades in.
            body.rollFading = std::max(body.rollFading, std::min(body.rollLeft, planner._moves.dodgeRollFade));
            body.rollLeft = 0;
        }
    }

    bool CanSwipe(const Body& body, Swipe swipe) const {
        switch (swipe) {
            case Swipe::None:
                return true;
            case Swipe::Left:
                return CanStep(body, -1);
            case Swipe::Right:
                return CanStep(body, 1);
            case Swipe::Up:
                return !body.isOnPogo && (body.isGrounded || (body.verticalSpeed < 0 && !body.isJumpBuffered));
            case Swipe::Down:
                return body.rollLeft <= 0 && body.rollFading <= 0;
        }
        return false;
    }

    void Apply(Body& body, Swipe swipe) const {
        const Moves& moves = planner._moves;
        switch (swipe) {
            case Swipe::None:
                break;
            case Swipe::Left:
            case Swipe::Right: {
                const int step = swipe == Swipe::Left ? -1 : 1;
                if (body.slideDone < 0) {
                    StartSlide(body, step, moves.slideDelaySeconds);
                } else if (step == body.slideStep) {
                    body.isStepQueued = true;
                }
                break;
            }
            case Swipe::Up:
                if (body.isGrounded) {
                    Jump(body);
                } else if (body.verticalSpeed < 0) {
                    body.isJumpBuffered = true;
                }
                break;
            case Swipe::Down:
                if (body.rollLeft <= 0 && body.rollFading <= 0) {
                    if (body.isOnPogo) {
                        // A roll ends the ride where it is, and the game counts the runner as down from a height.
                        body.isOnPogo = false;
                        body.isFromHeight = !body.isControllerGroundedOnPogo;
                    }
                    body.rollLeft = moves.rollSeconds;
                    body.isJumpBuffered = false;
                    body.highJumpLength = 0;
                    if (body.isControllerGroundedOnPogo) {
                        body.isControllerGroundedOnPogo = false;
                        body.verticalSpeed = 0;  // The slam is stopped, and the runner falls from there.
                    } else if (!body.isGrounded && body.sinceGrounded > EDGE_GRACE) {
                        // A roll in the air slams the runner down.
                        body.verticalSpeed = body.isFromHeight ? -moves.rollFromHeightSpeed : -JumpSpeed();
                    }
                }
                break;
        }
    }

    void Jump(Body& body) const {
        const Moves& moves = planner._moves;
        if (runner.jumpsHigher) {
            // The game fixes the rise's length when the jump starts, from the speed then.
            const float flatLength =
                2 * runner.speed * std::sqrt(2 * moves.gravity * moves.highJumpHeight) / moves.gravity;
            body.highJumpFromZ = body.z;
            body.highJumpLength = flatLength * moves.highJumpApexRatio;
            body.highJumpFromY = body.feet;
            body.highJumpHeight = moves.highJumpHeight;
            body.verticalSpeed = 0;
        } else {
            body.verticalSpeed = JumpSpeed();
        }
        body.isGrounded = false;
        body.isJumpBuffered = false;
        body.rollLeft = 0;  // A jump stands the runner up again.
    }

    /// The runner's way across to another lane, once a slide just asked for begins to move.
    void Slide(Body& body, float dt) const {
        if (body.slideWait > 0) {
            body.slideWait = std::max(body.slideWait - dt, 0.0f);
        } else if (body.slideDone >= 0) {
            body.slideDone += dt;
            const float t = std::min(body.slideDone / body.slideSeconds, 1.0f);
            body.x = body.slideFromX + (body.slideToX - body.slideFromX) * t;
            if (t >= 1) {
                body.slideDone = -1;
                if (body.isStepQueued) {
                    body.isStepQueued = false;
                    StartSlide(body, body.slideStep);
                }
            }
        }
    }

    /// The runner's height: along a high jump's curve, on what is beneath it, or falling until it lands.
    void StepHeight(Body& body, float support, float fromZ, float dt) const {
        if (body.highJumpLength > 0) {
            // Gravity still counts down the game's vertical speed, which only a jump asked for in the air reads.
            if (fromZ - body.highJumpFromZ >= body.highJumpLength) {
                body.highJumpLength = 0;  // At the top: from here the runner falls.
                body.verticalSpeed = 0;
            } else {
                body.verticalSpeed -= planner._moves.gravity * dt;
                body.feet = body.highJumpFromY +
                            Evaluate(planner._moves.highJumpRise, (body.z - body.highJumpFromZ) / body.highJumpLength) *
                                body.highJumpHeight;
            }
        } else if (body.isGrounded && support >= body.feet - SKIN - 0.01f) {
            body.feet = std::max(support, body.feet);  // Up a ramp, or along a roof.
            body.lastFooting = support;
            body.sinceGrounded = 0;
        } else {
            body.isGrounded = false;
            body.sinceGrounded += dt;
            body.verticalSpeed -= planner._moves.gravity * dt;
            body.feet += body.verticalSpeed * dt;
            if (body.feet <= support && body.verticalSpeed <= 0) {
                body.feet = support;
                body.verticalSpeed = 0;
                body.isGrounded = true;
                body.sinceGrounded = 0;
                body.lastFooting = support;
                body.isFromHeight = false;
                if (body.isJumpBuffered) {
                    Jump(body);
                }
            }
        }
    }

    /// One step of the clock. False if the runner meets something.
    bool Advance(Body& body, float dt) const {
        const Moves& moves = planner._moves;
        const float fromZ = body.z;
        body.feetBefore = body.feet;
        body.time += dt;
        if (body.isOnPogo && fromZ - body.pogoFromZ >= moves.pogoDistance) {
            // The ride ends on a frame of its own, with a hop, and the runner is back among the obstacles.
            body.isOnPogo = false;
            body.isFromHeight = !body.isControllerGroundedOnPogo;
            body.verticalSpeed =
                body.isControllerGroundedOnPogo ? 0 : std::sqrt(2 * moves.gravity * moves.pogoLandingHop);
            body.isControllerGroundedOnPogo = false;
            body.rollLeft = std::max(body.rollLeft - dt, 0.0f);
            body.rollFading = std::max(body.rollFading - dt, 0.0f);
            return !Touches(body, fromZ);
        }
        body.z += runner.speed * dt;
        Slide(body, dt);
        body.rollLeft = std::max(body.rollLeft - dt, 0.0f);
        body.rollFading = std::max(body.rollFading - dt, 0.0f);

        const float support = Support(body);
        if (body.isOnPogo) {
            const float progress = (body.z - body.pogoFromZ) / moves.pogoDistance;
            const float arc = Evaluate(moves.pogoArc, progress) * moves.pogoHeight;
            const float joining = progress <= moves.pogoFadeIn ? progress / moves.pogoFadeIn : 1;
            body.feet = body.pogoTrackY + (body.pogoFromY - body.pogoTrackY) * (1 - joining) + arc * joining;
            return true;  // Nothing is met on the way.
        }
        StepHeight(body, support, fromZ, dt);
        return !Touches(body, fromZ);
    }

    /// Runs the clock for some seconds; false if the runner meets something on the way.
    bool Run(Body& body, float seconds) const {
        for (float passed = 0; passed < seconds - SIMULATION_STEP / 2; passed += SIMULATION_STEP) {
            if (!Advance(body, SIMULATION_STEP)) {
                return false;
            }
        }
        return true;
    }

    /// Tries each swipe at this moment, doing nothing first, so that the plan found first swipes as late as it can.
    Outcome Explore(const Body& body, int decision, int swipesLeft) {
        const int decisions = static_cast<int>(std::lround(HORIZON / DECISION_STEP));
        if (decision >= decisions) {
            return {HORIZON, 0};
        }
        Outcome best{-1, 0};
        for (const Swipe swipe : {Swipe::None, Swipe::Up, Swipe::Down, Swipe::Left, Swipe::Right}) {
            if (swipe != Swipe::None && (swipesLeft == 0 || !CanSwipe(body, swipe))) {
                continue;
            }
            Body next = body;
            const float reaction = swipe == Swipe::None ? 0 : planner._moves.reactionSeconds;
            Outcome outcome;
            if (!Run(next, reaction)) {
                outcome.survives = next.time;  // Met before the swipe could tell.
            } else {
                Apply(next, swipe);
                if (!Run(next, DECISION_STEP - reaction)) {
                    outcome.survives = next.time;
                } else if (decision == 0 && swipe == Swipe::None) {
                    // Waiting must leave a tenth to spare: a plan that needs a swipe at the very next moment is one
                    // slip from a crash, so the swipe is made now.
                    Body later = next;
                    outcome =
                        Run(later, DECISION_STEP) ? Explore(later, decision + 2, swipesLeft) : Outcome{later.time, 0};
                } else {
                    outcome = Explore(next, decision + 1, swipesLeft - (swipe == Swipe::None ? 0 : 1));
                }
            }
            outcome.swipes += swipe == Swipe::None ? 0 : 1;
            if (outcome.survives > best.survives) {
                best = outcome;
                if (decision == 0) {
                    first = swipe;
                }
            }
            if (best.survives >= HORIZON) {
                break;
            }
        }
        return best;
    }

    Body Start() const {
        Body body;
        body.x = runner.feet.x;
        body.z = runner.feet.z;
        body.feet = runner.feet.y;
        body.verticalSpeed = runner.verticalSpeed;
        body.isGrounded = runner.isGrounded;
        body.lastFooting = runner.isGrounded ? runner.feet.y : runner.lastFootingY;
        body.lane = runner.lane;
        body.rollLeft = runner.rollLeft;
        body.rollFading = runner.rollFading;
        body.isJumpBuffered = runner.isJumpBuffered && !runner.isGrounded;
        if (runner.highJump && runner.highJump->length > 0) {
            body.isGrounded = false;
            body.highJumpFromZ = body.z - runner.highJump->along;
            body.highJumpLength = runner.highJump->length;
            body.highJumpFromY = runner.highJump->fromY;
            body.highJumpHeight = runner.highJump->height;
        }
        if (runner.pogo) {
            body.isGrounded = false;
            body.isOnPogo = true;
            body.pogoFromZ = body.z - runner.pogo->along;
            body.pogoFromY = runner.pogo->fromY;
            body.pogoTrackY = runner.pogo->trackY;
            body.isControllerGroundedOnPogo = runner.pogo->isControllerGrounded;
        }
        body.isFromHeight = runner.isFromHeight;
        // Off the ground as the game sees it: no edge is under the feet any more.
        body.sinceGrounded = body.isGrounded ? 0 : 1;
        if (runner.isSliding) {
            // Mid-way: the rest of the slide, at the usual pace.
            body.slideFromX = body.x;
            body.slideToX = runner.laneX[std::clamp(runner.lane, 0, 2)];
            body.slideSeconds =
                SlideDistance(body) / std::max(runner.speed, 1.0f) * std::abs(body.slideToX - body.x) / 20;
            body.slideDone = body.slideSeconds > 0 ? 0 : -1;
            body.slideStep = body.slideToX < body.x ? -1 : 1;
            body.isStepQueued = runner.isStepQueued;
        }
        return body;
    }
};

Plan Planner::Choose(const Runner& runner, const std::vector<Obstacle>& obstacles) const {
    // The fewest swipes that get through: a plan of many quick swipes is the one that a slip breaks.
    Plan best;
    best.survives = -1;
    for (int swipes = 0; swipes <= MOST_SWIPES; ++swipes) {
        Search search{*this, runner, obstacles};
        const Search::Outcome outcome = search.Explore(search.Start(), 0, swipes);
        if (outcome.survives > best.survives) {
            best = {search.first, outcome.survives, outcome.swipes};
        }
        if (best.survives >= HORIZON) {
            break;
        }
    }
    if (best.now == Swipe::None && best.survives >= HORIZON) {
        RideNearbyRamp(runner, obstacles, best);
    }
    return best;
}

void Planner::RideNearbyRamp(const Runner& runner, const std::vector<Obstacle>& obstacles, Plan& plan) const {
    if (!runner.isGrounded || runner.isSliding) {
        return;
    }
    for (const Obstacle& ramp : obstacles) {
        const float middle = (ramp.min.x + ramp.max.x) / 2;
        const float ahead = ramp.min.z - runner.feet.z;
        const int step = middle < runner.laneX[runner.lane] - 1 ? -1 : middle > runner.laneX[runner.lane] + 1 ? 1 : 0;
        const int lane = runner.lane + step;
        if (ramp.footing != Footing::Slopes || step == 0 || lane < 0 || lane > 2 ||
            std::abs(middle - runner.laneX[lane]) > 1 || ahead < RAMP_APPROACH.x || ahead > RAMP_APPROACH.y) {
            continue;
        }
        const Swipe swipe = step < 0 ? Swipe::Left : Swipe::Right;
        if (SurvivesAfter(runner, obstacles, swipe) >= HORIZON) {
            plan = {swipe, HORIZON, plan.swipes + 1};
            return;
        }
    }
}

float Planner::SurvivesAfter(const Runner& runner, const std::vector<Obstacle>& obstacles, Swipe swipe) const {
    Search search{*this, runner, obstacles};
    Body body = search.Start();
    if (!search.CanSwipe(body, swipe) || !search.Run(body, _moves.reactionSeconds)) {
        return body.time;
    }
    search.Apply(body, swipe);
    if (!search.Run(body, DECISION_STEP - _moves.reactionSeconds)) {
        return body.time;
    }
    return search.Explore(body, 1, MOST_SWIPES - 1).survives;
}

float Planner::SurvivesUntouched(const Runner& runner, const std::vector<Obstacle>& obstacles) const {
    Search search{*this, runner, obstacles};
    Body body = search.Start();
    while (body.time < HORIZON - SIMULATION_STEP / 2) {
        if (!search.Advance(body, SIMULATION_STEP)) {
            return body.time;
        }
    }
    return HORIZON;
}

}  // namespace zemlin::drive
