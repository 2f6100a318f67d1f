/*
 * Keeps the tiers of the two boosts in static fields from a run's start until the menu appears,
 * then logs both in one event. The activation handlers overwrite instead of adding up, so the last
 * tier activated in a run is the one reported.
 */
#include "analytics/health/InRunLogging.h"

#include <utility>

#include "analytics/Flurry.h"
#include "analytics/publisher/Manager.h"
#include "engine/runtime/text/Format.h"
#include "run/game/Game.h"
#include "ui/buttons/SlideinPowerupHelper.h"

namespace zemlin {

void InRunLogging::Init() {
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    Game::OnGameStarted.Add(&InRunLogging::OnGameStarted);
    Game::OnMenuScreenShown.Add(&InRunLogging::OnMenuScreenShown);
    SlideinPowerupHelper::OnHeadstartActivated.Add(&InRunLogging::OnHeadstartActivated);
    SlideinPowerupHelper::OnScoreBoostActivated.Add(&InRunLogging::OnScoreBoostActivated);
}

void InRunLogging::OnGameStarted() {
    // Static values outlast a run, so without this reset a run with no boosts would report the
    // tiers of an earlier one.
    _headstartUsedInRun = 0;
    _scoreboostersUsedInRun = 0;
}

void InRunLogging::OnHeadstartActivated(int tier) {
    _headstartUsedInRun = tier;
}

void InRunLogging::OnScoreBoostActivated(int tier) {
    _scoreboostersUsedInRun = tier;
}

void InRunLogging::OnMenuScreenShown() {
    if (std::exchange(_isFirstShow, false)) {
        return;
    }
    Flurry::LogEventWithSeveralParameters(Flurry::EVENT_END_OF_RUN_POWERUPS_USED,
                                          {{Flurry::EVENT_ARGKEY_HEADSTART, ToText(_headstartUsedInRun)},
                                           {Flurry::EVENT_ARGKEY_SCOREBOOST, ToText(_scoreboostersUsedInRun)}});
    Analytics::Manager::LogEvent(Analytics::EventType::RunEnded);
}

}  // namespace zemlin
