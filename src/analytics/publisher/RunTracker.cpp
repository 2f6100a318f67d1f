/*
 * Gathers figures about one run at a time and delivers them as the run-ended event. OnGameStarted
 * resets the run, starts its clock and subscribes to revives, powerups and mystery boxes, whose
 * handlers then update the shared Run. The menu screen that follows stops the clock and settles
 * whether the run was aborted. LogRunEndedData waits a frame, sends the figures to Flurry as texts
 * and hands the typed event to its callback. Initialize has to come first, since it hooks the game
 * events that drive all this.
 */
#include "analytics/publisher/RunTracker.h"

#include <cmath>
#include <optional>

#include "analytics/Flurry.h"
#include "analytics/publisher/Tracker.h"
#include "data/score/ScoreMultiplierInfo.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Time.h"
#include "foundation/frames/CoroutineUtil.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/revive/Revive.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"

namespace zemlin::Analytics {
namespace {

// Reported as -1 seconds when no box was picked, which keeps such a run apart from one with a box
// at 0 seconds.
constexpr int NO_BOX = -1;

struct Run {
    float runLengthInSeconds = 0;
    int saveMeCountInRun = 0;
    bool hasUsedSaveMe = false;
    std::optional<float> runLengthUntilFirstSaveMe;
    int baseScoreMultiplierAtStartOfRun = 0;
    int hoverboardCountInRun = 0;
    bool wasFirstMysteryBoxPicked = false;
    int MBCount = 0;
    float firstMysteryBoxCollectedAfterSeconds = NO_BOX;
    // Goes back to false on a revive, so it tells whether the run has ended since its start or its
    // latest revive.
    bool runDidEnd = false;
    bool runWasAborted = false;
    bool isReadyToLog = false;
};

struct State {
    bool initialized = false;
    bool initialMenuScreenShown = false;
    // Keeps subscribing and unsubscribing in pairs, whichever of the game events comes first.
    bool subscribedToRun = false;
    Run run;
    RoutineHandle runLengthTracker;
    RoutineHandle runEnded;
    Ref<Revive> revive;  ///< Whose revives are heard, for as long as they are.
};

constinit FirstUse<State> state;

/// Seconds to one decimal, as the report gives them.
double Tenths(float seconds) {
    // Scales, rounds and scales back: 12.34 becomes 123.4, then 123, then 12.3.
    return std::round(static_cast<double>(seconds) * 10) / 10;
}

// Never ends by itself; whoever holds the handle must stop it. Neither OnRunEnded nor OnGameEnded
// does, so the time goes on counting until the menu shows or another game starts.
Routine TrackRunLength() {
    co_await NextFrame();
    while (true) {
        state->run.runLengthInSeconds += Time::Delta();
        co_await NextFrame();
    }
}

// Absence has two forms here: a run without a revive gives a null, a run without a box gives -1.
// The letter counts are read from GameStats at the time of the call, not from the Run.
ValueMap BuildParameters(const Run& run) {
    const GameStats& stats = GameStats::Instance();
    return {
        {Tracker::PARAMETER_RUN_LENGTH, Tenths(run.runLengthInSeconds)},
        {Tracker::PARAMETER_SAVE_ME_COUNT_IN_RUN, run.saveMeCountInRun},
        {Tracker::PARAMETER_RUN_LENGTH_UNTIL_FIRST_SAVE_ME,
         run.runLengthUntilFirstSaveMe ? Value(Tenths(*run.runLengthUntilFirstSaveMe)) : Value()},
        {Tracker::PARAMETER_BASE_MULTIPLIER_START_OF_RUN, run.baseScoreMultiplierAtStartOfRun},
        {Tracker::PARAMETER_HOVERBOARD_COUNT_IN_RUN, run.hoverboardCountInRun},
        {Tracker::PARAMETER_RUN_WAS_ABORTED, run.runWasAborted ? 1 : 0},
        {Tracker::PARAMETER_MYSTERY_BOXES_COLLECTED_IN_RUN, run.MBCount},
        {Tracker::PARAMETER_FIRST_MYSTERY_BOX_COLLECTED_IN_RUN,
         run.wasFirstMysteryBoxPicked ? Tenths(run.firstMysteryBoxCollectedAfterSeconds) : double{NO_BOX}},
        {Tracker::PARAMETER_DAILY_LETTERS_COLLECTED_IN_RUN, stats.DailyLetterPickupsCollectedRun()},
        {Tracker::PARAMETER_CHARACTER_LETTERS_COLLECTED_IN_RUN, stats.CharacterLetterPickupsCollectedRun()},
    };
}

/// The outside service takes texts only; an absent value is the empty text.
Flurry::Parameters AsTexts(const ValueMap& parameters) {
    Flurry::Parameters texts;
    for (const auto& [key, value] : parameters) {
        std::string text;
        // Every kind other than null and double is read as an integer, so a parameter of another
        // kind, such as a text, needs its own case here.
        switch (value.Kind()) {
            case ValueKind::Null:
                break;
            case ValueKind::Double:
                text = ToText(value.AsDouble());
                break;
            default:
                text = ToText(value.AsInt());
                break;
        }
        texts.emplace(key, std::move(text));
    }
    return texts;
}

// Takes the callback by value because the routine outlives the call that started it; a reference
// could dangle by the next frame.
Routine DeliverRunEnded(Callback<const Event&> onLogReady) {
    co_await NextFrame();
    // Cleared before the callback runs, so that a new request made from within it isn't taken for
    // a repeat.
    state->runEnded = {};
    // The run is read only after the wait, so changes made in between are in the report, including
    // a reset by OnGameStarted.
    Event event{Tracker::EVENT_NAME_RUN_ENDED, BuildParameters(state->run)};
    Flurry::LogEventWithSeveralParameters(Tracker::EVENT_NAME_RUN_ENDED, AsTexts(event.parameters));
    onLogReady(event);
}

}  // namespace

void RunTracker::Initialize() {
    if (std::exchange(state->initialized, true)) {
        return;
    }
    Game::OnGameStarted.Add(&RunTracker::OnGameStarted);
    Game::OnGameEnded.Add(&RunTracker::OnGameEnded);
    Game::OnRunEnded.Add(&RunTracker::OnRunEnded);
    Game::OnMenuScreenShown.Add(&RunTracker::OnMenuScreenShown);
}

void RunTracker::LogRunEndedData(const Callback<const Event&>& onLogReady) {
    // A request made while another is waiting is dropped together with its callback, so one run
    // isn't delivered twice in that time.
    if (state->runEnded.IsRunning()) {
        return;
    }
    state->runEnded = CoroutineUtil::StartCoroutine(DeliverRunEnded(onLogReady));
}

void RunTracker::OnGameStarted() {
    State& current = *state;
    current.run = Run{};
    current.run.baseScoreMultiplierAtStartOfRun = ScoreMultiplierInfo::rawMultiplier();
    // Without this stop, a game started before the menu was shown would have two clocks adding to
    // the same length, which would then grow twice as fast.
    current.runLengthTracker.Stop();
    current.runLengthTracker = CoroutineUtil::StartCoroutine(TrackRunLength());
    SubscribeToRun(true);
}

void RunTracker::OnGameEnded() {
    // Only the subscriptions end here; the figures stay for the report until the next game starts.
    SubscribeToRun(false);
}

void RunTracker::OnRunEnded(bool /*wasAutoRevived*/) {
    state->run.runDidEnd = true;
}

void RunTracker::OnMenuScreenShown() {
    State& current = *state;
    // The first menu screen has no run behind it, so it is only noted.
    if (!std::exchange(current.initialMenuScreenShown, true)) {
        return;
    }
    current.runLengthTracker.Stop();
    SubscribeToRun(false);
    // Leaving for the menu without an end counts as aborted. A run that ended, was revived and
    // then left is aborted too, because the revive cleared runDidEnd.
    current.run.runWasAborted = !current.run.runDidEnd;
    current.run.isReadyToLog = true;
}

void RunTracker::OnRevive() {
    Run& run = state->run;
    ++run.saveMeCountInRun;
    run.runDidEnd = false;
    // Only the first revive records the length: with revives at 40 and 95 seconds the count is 2
    // and the length 40.
    if (!std::exchange(run.hasUsedSaveMe, true)) {
        run.runLengthUntilFirstSaveMe = run.runLengthInSeconds;
    }
}

void RunTracker::OnPowerupTriggered(UpgradeType type) {
    if (type != UpgradeType::hoverboard) {
        return;
    }
    const Ref<Hoverboard> board = Hoverboard::Instance();
    // A board that came as a reward from a mystery powerup isn't counted; when there is no board
    // instance to ask, the trigger is.
    if (board && board->IsARewardFromMysteryPowerup()) {
        return;
    }
    ++state->run.hoverboardCountInRun;
}

// Hears both normal and super mystery boxes, so the count and the first pickup time cover the two
// together.
void RunTracker::OnMysteryBoxPickup() {
    Run& run = state->run;
    ++run.MBCount;
    if (!std::exchange(run.wasFirstMysteryBoxPicked, true)) {
        run.firstMysteryBoxCollectedAfterSeconds = run.runLengthInSeconds;
    }
}

void RunTracker::SubscribeToRun(bool subscribe) {
    State& current = *state;
    // Both OnGameEnded and the menu screen unsubscribe, so the second call has to do nothing. It
    // also keeps a repeated start from adding the handlers twice, which would double the counts.
    if (current.subscribedToRun == subscribe) {
        return;
    }
    current.subscribedToRun = subscribe;
    GameStats& stats = GameStats::Instance();
    if (subscribe) {
        // Kept so that the handler is later removed from the very object it was added to, even if
        // Instance() gives another one by then.
        current.revive = Revive::Instance();
        if (current.revive) {
            current.revive->OnRevive.Add(&RunTracker::OnRevive);
        }
        stats.PowerupTriggered.Add(&RunTracker::OnPowerupTriggered);
        stats.OnMysteryBoxPickup.Add(&RunTracker::OnMysteryBoxPickup);
        stats.OnSuperMysteryBoxPickup.Add(&RunTracker::OnMysteryBoxPickup);
        return;
    }
    if (current.revive) {
        current.revive->OnRevive.Remove(&RunTracker::OnRevive);
    }
    current.revive = nullptr;
    stats.PowerupTriggered.Remove(&RunTracker::OnPowerupTriggered);
    stats.OnMysteryBoxPickup.Remove(&RunTracker::OnMysteryBoxPickup);
    stats.OnSuperMysteryBoxPickup.Remove(&RunTracker::OnMysteryBoxPickup);
}

}  // namespace zemlin::Analytics
