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

    /// Until the time is up or the runner has crashed for good. Throws `ScriptFailure` without a run to play.
    void Play(double seconds);

    /// What happened, one `NAME=VALUE` line each, for a script to read.
    void Report() const;

private:
    struct Crash {
        double second = 0;
        std::string cause;
        std::string tag;
        std::string doing;
    };

    void Decide();
    void Perform(Swipe swipe);
    /// One frame of the game, timed.
    void StepTimed();
    void Watch();
    void NoteCrash();
    Runner SeeRunner() const;

    Driver& _driver;
    Lookout _lookout;
    Moves _moves;  ///< What the bot believes, until it sees otherwise.
    double _seconds = 0;
    int _swipes = 0;
    int _roofRides = 0;
    bool _wasOnRoof = false;
    float _lastFootingY = 0;
    bool _wasRolling = false;
    double _rollStarted = 0;
    std::int64_t _rollAskedFrame = -1;  ///< When the bot last swiped down, until the roll shows.
    bool _knowsRoll = false;            ///< Has seen how long a roll lasts.
    bool _isTimingRoll = false;         ///< A roll of its own is on, watched from its start.
    float _startOffset = 0;
    bool _hasPassedOriginShift = false;
    std::vector<Crash> _crashes;
    double _slowestDecision = 0;
    double _decisionTime = 0;
    int _decisions = 0;
    double _frameTime = 0;
    double _slowestFrame = 0;
    std::int64_t _frames = 0;
};

}  // namespace zemlin::drive
