/*
 * Steers a run in a loop that alternates between decisions and plain frames. At a decision the bot
 * gathers the obstacles and a snapshot of the runner, has the planner pick a swipe, and sends that
 * swipe through the driver; otherwise it lets one frame pass. After either, it watches the runner
 * to correct its idea of how long a roll lasts, which feeds the next plan. Its own clock must
 * advance with every frame the driver runs, since the roll timing, obstacle speeds and crash times
 * are read from it. A crash or the end of the time leads to the printed report.
 */
#include "drive/bot/Autoplayer.h"

#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "drive/probes/RunState.h"
#include "engine/physics/CapsuleController.h"
#include "engine/runtime/text/Text.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "run/states/PogostickState.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/Route.h"

namespace zemlin::drive {

namespace {

constexpr float ROOF_HEIGHT = 20;  ///< Feet above this, on the ground of something, are on a roof.

struct Direction {
    drive::Swipe swipe;
    Vec2 direction;
};

// There is no row for `Swipe::None`, so a lookup here needs a real swipe. Up is positive y.
constexpr Direction DIRECTIONS[] = {
    {Swipe::Left, {-1, 0}}, {Swipe::Right, {1, 0}}, {Swipe::Up, {0, 1}}, {Swipe::Down, {0, -1}}};

/// What the runner was about, in a word or two.
std::string Doing(const Character& runner) {
    // The words are joined by plus signs, so a roll in the air on a tall jump can read
    // "jumping+rolling+high". Jumping hides falling, and the other words are independent of each
    // other.
    std::vector<std::string> doing;
    if (runner.IsJumping()) {
        doing.push_back("jumping");
    } else if (runner.IsFalling()) {
        doing.push_back("falling");
    }
    if (runner.IsRolling()) {
        doing.push_back("rolling");
    }
    if (runner.IsChangingTracks()) {
        doing.push_back("changing-lanes");
    }
    if (runner.IsJumpingHigher()) {
        doing.push_back("in-sneakers");
    }
    if (runner.TransformPosition().y > ROOF_HEIGHT) {
        doing.push_back("high");
    }
    return doing.empty() ? "running" : Text::Join(doing, "+");
}

bool IsControllerGrounded() {
    const Ref<CapsuleController> controller = Game::Charactercontroller();
    return controller && controller->IsGrounded();
}

// Without an origin root this is 0, so comparing two readings then shows no shift.
float OriginOffset() {
    const Ref<GamePositionRoot> origin = GamePositionRoot::Instance();
    return origin ? origin->CurrentGameOffsetZ() : 0;
}

}  // namespace

// Both delays are whole frames turned into seconds: at 60 frames a second the reaction is 2/60,
// about 0.033, and the slide delay 1/60.
Autoplayer::Autoplayer(Driver& driver)
    // A swipe reaches the game on the finger's second frame.
    : _driver(driver),
      _moves{.reactionSeconds = 2.0f / static_cast<float>(driver.FramesPerSecond()),
             .slideDelaySeconds = 1.0f / static_cast<float>(driver.FramesPerSecond())} {}

void Autoplayer::Play(double seconds) {
    // The calls below dereference the character without a test of their own, so its presence is
    // settled here.
    if (!IsRunAlive() || !Character::Instance()) {
        throw ScriptFailure("There is no run to play: start one with play.");
    }
    // The tally starts afresh but `_seconds` runs on, so `started` is what turns clock readings
    // into times within this play.
    _tally = {.started = _seconds};
    LearnJumps(*Character::Instance());
    _lookout.ForgetKindsMet();
    _startOffset = OriginOffset();
    const double end = _seconds + seconds;
    const double step = 1.0 / _driver.FramesPerSecond();
    // The planner's interval in whole frames, and at least one, so a low frame rate cannot bring
    // it down to zero.
    const auto decisionFrames = std::max<std::int64_t>(1, std::llround(Planner::DECISION_STEP / step));
    // Set back by a full interval, so that the first pass may decide at once.
    std::int64_t decided = Time::Frame() - decisionFrames;
    // The half step absorbs rounding in the summed clock, which could otherwise let one extra
    // frame in. A swipe takes several frames, so the play can still run a little past the end.
    while (_seconds < end - step / 2 && !_driver.HasQuit()) {
        if (!IsRunAlive()) {
            NoteCrash();
            break;
        }
        if (Time::Frame() - decided >= decisionFrames && IsSteering()) {
            // Taken before deciding, so the frames that a swipe uses up count towards the next
            // interval. `Decide` moves both the game and the clock itself, hence no step in this
            // branch.
            decided = Time::Frame();
            Decide();
        } else {
            StepTimed();
            _seconds += step;
        }
        Watch();
    }
    Report();
}

bool Autoplayer::IsSteering() {
    // In flight the runner is out of reach of everything until the track below has been cleared for its landing.
    const std::string state = CurrentStateName();
    return state == "RunningState" || state == "PogostickState";
}

// Runs at the start of each play and overwrites only the jump and pogo figures; a roll length
// learned earlier stays. The curves become tables, which the planner interpolates.
void Autoplayer::LearnJumps(const Character& runner) {
    // What any player sees of a jump in a few tries: how high it goes, how fast it falls, and the shape of a high one.
    _moves.gravity = runner.gravity;
    _moves.jumpHeight = runner.jumpHeightNormal;
    _moves.highJumpApexRatio = runner.superSneakersJumpApexRatio;
    _moves.highJumpRise = Sample([&](float t) { return runner.superSneakersJumpCurve.Evaluate(t); });
    const PogostickStateSettings& pogo = *PogostickStateSettings::instance();
    _moves.pogoHeight = pogo._jumpHeight;
    _moves.pogoDistance = pogo._jumpDistance;
    _moves.pogoFadeIn = pogo._fadeInPosition;
    _moves.pogoLaneChangeDistance = pogo._characterChangeTrackLength;
    _moves.pogoLandingHop = pogo._finalJumpSpeed;
    _moves.pogoArc = Sample([&](float t) { return pogo._jumpCurve.Evaluate(t); });
}

Runner Autoplayer::SeeRunner() const {
    const Character& runner = *Character::Instance();
    Runner seen;
    seen.feet = runner.TransformPosition();
    seen.speed = Game::Instance()->CurrentSpeed();
    Lookout::PlaceLanes(runner, seen);
    // The lane being moved to, not the one under the feet: the planner takes the rest of a slide
    // as leading to it.
    seen.lane = runner.TrackIndexTarget();
    seen.isSliding = runner.IsChangingTracks();
    seen.isStepQueued = runner.TrackMovementNext() != 0;
    seen.verticalSpeed = runner.verticalSpeed;
    // A jump under way counts as off the ground even if the grounded flag is still set.
    seen.isGrounded = runner.IsGrounded.Value() && !runner.IsJumping();
    seen.lastFootingY = _lastFootingY;
    seen.isJumpBuffered = runner.inAirJump;
    seen.jumpsHigher = runner.IsJumpingHigher();
    if (const auto& jump = runner.CurrentSuperSneakersJump(); jump && runner.IsJumping()) {
        // The jump's record is in game positions, which the origin shift moves apart from the world's.
        const Vec3 game = runner.GamePosition();
        // The rise so far is the same in both spaces, so taking it from the world height gives the
        // world start: feet at 30, with 25 risen, began at 5.
        seen.highJump = Runner::HighJump{.along = game.z - jump->StartGamePositionZ,
                                         .length = jump->Length,
                                         .fromY = seen.feet.y - (game.y - jump->StartGamePositionY),
                                         .height = runner.jumpHeightSuperSneakers};
    }
    seen.isFromHeight = runner.TransitioningFromHeight;
    if (const Shared<PogostickState> ride = GameStateMachine::Instance().TryGetCurrentState<PogostickState>()) {
        const Vec3 game = runner.GamePosition();
        // Added to a game height, this gives the world height that the planner works in.
        const float toWorldY = seen.feet.y - game.y;
        seen.pogo = Runner::PogoRide{.along = game.z - ride->StartGamePosition().z,
                                     .fromY = ride->StartGamePosition().y + toWorldY,
                                     .trackY = Route::GetPosition(runner.x, game.z).y + toWorldY,
                                     .isControllerGrounded = IsControllerGrounded()};
    }
    if (runner.IsRolling()) {
        const double left = std::max(0.0, _moves.rollSeconds - (_seconds - _rollStarted));
        // A dodge time older than this roll belongs to an earlier one. After a dodge the planner
        // gets only a fading roll, which blocks another roll but no longer lowers the runner under
        // a barrier.
        if (_dodgedInRoll >= _rollStarted) {
            seen.rollFading =
                static_cast<float>(std::min(left, std::max(0.0, _moves.dodgeRollFade - (_seconds - _dodgedInRoll))));
        } else {
            seen.rollLeft = static_cast<float>(left);
        }
    }
    return seen;
}

void Autoplayer::Decide() {
    const Character& runner = *Character::Instance();
    const auto started = std::chrono::steady_clock::now();
    // The reference is to the lookout's own list, which the next look refills, so it serves this
    // decision only.
    const std::vector<Obstacle>& obstacles = _lookout.Look(runner, static_cast<float>(_seconds));
    const Planner planner(_moves);
    const Runner seen = SeeRunner();
    Plan plan = planner.Choose(seen, obstacles);
    // The practice roll needs a clear horizon both without it and after it, firm ground, and no
    // earlier request still waiting to show.
    if (!_knowsRoll && plan.now == Swipe::None && plan.survives >= Planner::HORIZON && _rollAskedFrame < 0 &&
        runner.IsGrounded.Value() && !runner.IsRolling() &&
        planner.SurvivesAfter(seen, obstacles, Swipe::Down) >= Planner::HORIZON) {
        plan.now = Swipe::Down;  // A practice roll on an empty stretch, to learn how long one lasts.
    }
    // Measured before the game moves, so the figure covers looking and planning but no frames.
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    _tally.decisionTime += spent;
    _tally.slowestDecision = std::max(_tally.slowestDecision, spent);
    ++_tally.decisions;

    if (plan.now == Swipe::None) {
        StepTimed();
        _seconds += 1.0 / _driver.FramesPerSecond();
    } else {
        Perform(plan.now);
    }
}

// Leaves `_seconds` alone: the caller adds the frame to the clock.
void Autoplayer::StepTimed() {
    const auto started = std::chrono::steady_clock::now();
    _driver.Step();
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    _tally.frameTime += spent;
    _tally.slowestFrame = std::max(_tally.slowestFrame, spent);
    ++_tally.frames;
}

void Autoplayer::Perform(Swipe swipe) {
    const auto row = std::ranges::find(DIRECTIONS, swipe, &Direction::swipe);
    const std::int64_t before = Time::Frame();
    // The runner's state is read before the swipe is sent, because sending it runs frames of the
    // game and may change that state.
    const Character& runner = *Character::Instance();
    if (swipe == Swipe::Down && !runner.IsRolling()) {
        _rollAskedFrame = before;
        _rollAskedIn = CurrentStateName();
    }
    if ((swipe == Swipe::Left || swipe == Swipe::Right) && runner.IsRolling() && runner.IsGrounded.Value()) {
        // The dodge is dated to when the swipe reaches the game, not to when the finger starts.
        _dodgedInRoll = _seconds + _moves.reactionSeconds;
    }
    _driver.Swipe(row->direction);
    // The clock follows the frames that really passed: 4 frames at 60 a second add about 0.067.
    _seconds += static_cast<double>(Time::Frame() - before) / _driver.FramesPerSecond();
    ++_tally.swipes;
}

void Autoplayer::Watch() {
    const Ref<Character> runner = Character::Instance();
    if (!runner) {
        return;
    }
    // Updated only on the ground, so in the air it keeps the height that the runner left.
    if (runner->IsGrounded.Value()) {
        _lastFootingY = runner->TransformPosition().y;
    }
    const bool isOnRoof = runner->IsGrounded.Value() && runner->TransformPosition().y > ROOF_HEIGHT;
    // Counts arrivals, not frames. A jump clears the flag, so landing on a roof again counts as
    // another ride.
    _tally.roofRides += isOnRoof && !_wasOnRoof ? 1 : 0;
    _wasOnRoof = isOnRoof;
    // A player learns how long a roll lasts by rolling, and one that ends at once is no use under a barrier. Only
    // rolls of its own count, from their start, and the longest: a dodge on the ground cuts one short. A swipe down
    // that a pickup took over, starting a flight or a ride, says nothing of rolls; nor, once a roll has been seen to
    // last, does one that the game swallowed.
    if (_rollAskedFrame >= 0 && CurrentStateName() != _rollAskedIn) {
        _rollAskedFrame = -1;
    }
    if (runner->IsRolling() && !_wasRolling) {
        _rollStarted = _seconds;
        _isTimingRoll = _rollAskedFrame >= 0;
        _rollAskedFrame = -1;
    } else if (!runner->IsRolling() && _wasRolling && _isTimingRoll) {
        const auto lasted = static_cast<float>(_seconds - _rollStarted);
        // The first timing replaces the initial belief, even if shorter; after that only a longer
        // one counts. Rolls of 0.7 and then 0.4 seconds leave 0.7.
        _moves.rollSeconds = _knowsRoll ? std::max(_moves.rollSeconds, lasted) : lasted;
        _knowsRoll = true;
        // About a tenth of a second without a roll, 6 frames at 60 a second, means that the swipe
        // gave none. With nothing known yet, the length becomes 0, and the planner stops counting
        // on rolls to pass under things; a later timed roll can raise it again.
        _isTimingRoll = false;
    } else if (_rollAskedFrame >= 0 && Time::Frame() - _rollAskedFrame > _driver.FramesPerSecond() / 10) {
        if (!_knowsRoll) {
            _moves.rollSeconds = 0;
            _knowsRoll = true;
        }
        _rollAskedFrame = -1;
    }
    // Stored after the tests above, which compare it with the present to find a roll's start and
    // end.
    _wasRolling = runner->IsRolling();
    if (OriginOffset() != _startOffset && IsRunAlive()) {
        _tally.hasPassedOriginShift = true;
    }
}

void Autoplayer::NoteCrash() {
    const Character& runner = *Character::Instance();
    // The list returned is not needed: the look refreshes the record of seen colliders that
    // `TouchedTag` searches.
    _lookout.Look(runner, static_cast<float>(_seconds));
    _tally.crashes.push_back(
        {_seconds - _tally.started,
         fmt::format("{}/{}", EnumName(runner.LastDeathCause), EnumName(runner.LastObstacleType())),
         _lookout.TouchedTag(runner), Doing(runner)});
}

void Autoplayer::Report() const {
    const double played = _seconds - _tally.started;
    const double minutes = played / 60;
    fmt::print("autoplay.seconds={}\n", FormatNumber(std::round(played * 100) / 100));
    fmt::print("autoplay.deaths={}\n", _tally.crashes.size());
    for (const Crash& crash : _tally.crashes) {
        fmt::print("autoplay.death={:.2f}s cause={} tag={} doing={}\n", crash.second, crash.cause, crash.tag,
                   crash.doing);
    }
    fmt::print("autoplay.swipes={}\n", _tally.swipes);
    fmt::print("autoplay.swipes-per-minute={:.1f}\n", minutes > 0 ? _tally.swipes / minutes : 0.0);
    std::vector<std::string> kinds;
    // The map is ordered by tag, so the same counts print in the same order.
    for (const auto& [tag, count] : _lookout.KindsMet()) {
        kinds.push_back(fmt::format("{}:{}", tag, count));
    }
    fmt::print("autoplay.kinds={}\n", kinds.empty() ? "none" : Text::Join(kinds, ","));
    fmt::print("autoplay.roof-rides={}\n", _tally.roofRides);
    fmt::print("autoplay.origin-shift={}\n", _tally.hasPassedOriginShift ? "passed" : "not-reached");
    // On the log, since they differ from machine to machine and the rest repeats.
    fmt::print(stderr, "The game took {:.3f} ms a frame, {:.3f} ms at most, over {} frames without a swipe.\n",
               _tally.frames > 0 ? _tally.frameTime / _tally.frames * 1000 : 0.0, _tally.slowestFrame * 1000,
               _tally.frames);
    fmt::print(stderr, "The bot took {:.3f} ms a decision, {:.3f} ms at most.\n",
               _tally.decisions > 0 ? _tally.decisionTime / _tally.decisions * 1000 : 0.0,
               _tally.slowestDecision * 1000);
}

}  // namespace zemlin::drive
