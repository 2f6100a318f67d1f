/*
 * Counts down to one tournament warning at a time and queues a banner when the time runs out.
 * Scheduling takes the first entry of the warning list that is still ahead, the frame update
 * counts it down, and its delivery schedules again until no entry is left. The single instance and
 * the quitting flag live in file state, which `Init` checks before it makes the object.
 */
#include "meta/tournaments/TopRunNotificationSlideInManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Scene.h"
#include "foundation/frames/RealTimeTracker.h"
#include "foundation/time/CDateTime.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/ITournament.h"
#include "meta/tournaments/TopRunEventsHandler.h"
#include "meta/tournaments/TopRunRoot.h"
#include "run/game/Game.h"
#include "ui/Navigation.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

ENGINE_REGISTER(TopRunNotificationSlideInManager);

namespace {

struct WarningsState {
    Ref<TopRunNotificationSlideInManager> instance;
    bool applicationIsQuitting = false;
};

constinit FirstUse<WarningsState> _state;

Shared<ITournament> CurrentTournament() {
    const Shared<IManager> manager = TopRunRoot::manager();
    return manager ? manager->tournament() : nullptr;
}

bool RunIsOn() {
    const Ref<Game> game = Game::Instance();
    return game && game->IsInGame.Value();
}

}  // namespace

void TopRunNotificationSlideInManager::Describe(TypeBuilder<TopRunNotificationSlideInManager>& type) {
    type.Base<Component>();
}

void TopRunNotificationSlideInManager::Init() {
    if (_state->instance || _state->applicationIsQuitting) {
        return;
    }
    _state->instance = Scene::Create(SCENE_OBJECT_NAME).Add<TopRunNotificationSlideInManager>();
    // Covers a tournament that is known already. The end is not remembered here, so the first
    // change event with a tournament schedules once more.
    _state->instance->CalculateNextWarningTime();
}

Ref<TopRunNotificationSlideInManager> TopRunNotificationSlideInManager::instance() {
    Init();
    return _state->instance;
}

void TopRunNotificationSlideInManager::WhenEnabled() {
    TopRunEventsHandler::instance().OnTopRunChangedEvent.Add(this,
                                                             &TopRunNotificationSlideInManager::TournamentChanged);
}

void TopRunNotificationSlideInManager::WhenDisabled() {
    TopRunEventsHandler::instance().OnTopRunChangedEvent.Remove(this,
                                                                &TopRunNotificationSlideInManager::TournamentChanged);
}

void TopRunNotificationSlideInManager::WhenQuitting() {
    // With the flag set, a late call of `instance` gets none instead of creating a new object
    // during shutdown.
    _state->applicationIsQuitting = true;
    _state->instance = nullptr;
}

void TopRunNotificationSlideInManager::TournamentChanged(const TopRunEventsHandler& /*sender*/,
                                                         const TournamentChangedEventArgs& /*args*/) {
    InitiateWarningTimes();
}

void TopRunNotificationSlideInManager::CalculateNextWarningTime() {
    _doUseTimer = false;
    const Shared<ITournament> tournament = CurrentTournament();
    if (!tournament) {
        return;
    }
    const DateTime now = CDateTime::UtcNow();
    for (std::size_t at = 0; at < _warningTimesInMinutes.size(); ++at) {
        const Duration before = Duration::Minutes(_warningTimesInMinutes[at]);
        // Entries whose moment has passed are skipped, and the largest-first order makes the
        // earliest remaining one win. With 30 minutes left the ten-minute entry is taken and the
        // wait is 1200 seconds; with 5 minutes left it fails, and the one-minute entry waits 240
        // seconds.
        if (tournament->officialEndTimeUTC() > now + before) {
            _isCurrentWarningTimerGameOnly = _areWarningTimesGameOnly[at];
            timeUntilSlideInInSeconds =
                static_cast<float>((tournament->officialEndTimeUTC() - before - now).InSeconds());
            timeLeftForCurrentWarning = timeUntilSlideInInSeconds;
            timeToShowOnLabel = _warningTimesInMinutes[at];
            _doUseTimer = true;
            return;
        }
    }
}

void TopRunNotificationSlideInManager::InitiateWarningTimes() {
    const Shared<ITournament> tournament = CurrentTournament();
    // An event that leaves the end as it was must not disturb the running countdown, so the end is
    // compared with the one last scheduled for.
    if (tournament && tournament->officialEndTimeUTC() != _originalTourEndDate) {
        _originalTourEndDate = tournament->officialEndTimeUTC();
        CalculateNextWarningTime();
    }
}

void TopRunNotificationSlideInManager::EachFrame() {
    if (!_doUseTimer) {
        return;
    }
    // Real time, so that neither the time scale nor a paused run stretches it; a suspension adds at most a second.
    timeLeftForCurrentWarning -= RealTimeTracker::deltaTime();
    if (timeLeftForCurrentWarning >= 0) {
        return;
    }
    // A run-only warning that falls due outside a run is dropped, not postponed, and so is one
    // that falls due before the navigation exists. The next entry is scheduled either way.
    if ((!_isCurrentWarningTimerGameOnly || RunIsOn()) && Navigation::IsInstanced()) {
        Navigation::QueueSlideIn(SlideIn{.type = SlideInData::SlideInType::TopRunTimer, .value = timeToShowOnLabel});
    }
    _doUseTimer = false;
    CalculateNextWarningTime();
}

}  // namespace zemlin
