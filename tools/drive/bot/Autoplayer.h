#pragma once

#include <string>
#include <vector>

#include "drive/bot/Lookout.h"
#include "drive/bot/Planner.h"

namespace zemlin::drive {

class Driver;

/// Plays a run by swipes alone, as a player with quick eyes would: every tenth of a second it looks down the track,
/// plans, and swipes if the plan says so now. Collisions stay on, and nothing of the game is called but its input.
class Autoplayer {
public:
    explicit Autoplayer(Driver& driver);

    /// Until the time is up or the runner has crashed for good, and then reports. What the bot has learned of the
    /// runner's moves it keeps for the next time; the report covers this time alone. Throws `ScriptFailure` without a
    /// run to play.
    void Play(double seconds);

    /// What happened since `Play` began, one `NAME=VALUE` line each, for a script to read.
    void Report() const;

private:
    struct Crash {
        double second = 0;
        std::string cause;
        std::string tag;
        std::string doing;
    };

    /// The figures of one `Play`.
    struct Tally {
        double started = 0;  ///< On the bot's clock.
        int swipes = 0;
        int roofRides = 0;
        bool hasPassedOriginShift = false;
        std::vector<Crash> crashes;
        double slowestDecision = 0;
        double decisionTime = 0;
        int decisions = 0;
        double frameTime = 0;
        double slowestFrame = 0;
        std::int64_t frames = 0;
    };

    static bool IsSteering();
    void LearnJumps(const Character& runner);
    void Decide();
    void Perform(Swipe swipe);
    /// One frame of the game, timed.
    void StepTimed();
    void Watch();
    void NoteCrash();
    Runner SeeRunner() const;

    Driver& _driver;
    Lookout _lookout;
    Moves _moves;         ///< What the bot believes, until it sees otherwise.
    double _seconds = 0;  ///< The bot's clock: seconds of the game that it has played, over every `Play`.
    Tally _tally;
    bool _wasOnRoof = false;
    float _lastFootingY = 0;
    bool _wasRolling = false;
    double _rollStarted = 0;
    double _dodgedInRoll = -1;  ///< When the bot last changed lanes on the ground while rolling, which ends the roll.
    std::int64_t _rollAskedFrame = -1;  ///< When the bot last swiped down, until the roll shows.
    std::string _rollAskedIn;           ///< The run's state then.
    bool _knowsRoll = false;            ///< Has seen how long a roll lasts.
    bool _isTimingRoll = false;         ///< A roll of its own is on, watched from its start.
    float _startOffset = 0;
};

}  // namespace zemlin::drive
