/*
 * Drives the three headers that can stand above a tournament list: the normal one, the offline one
 * and the results button. The normal header picks a state in InitNormalState and then redraws or
 * advances it each frame from the tournament it holds. The offline header switches between two
 * child objects and asks the manager to refresh when clicked. The results button reads its week
 * from the save, and a click records the beaten friends before it starts the celebration. All
 * three reach the manager through TopRunRoot at the moment they need it and check it for null.
 */
#include "ui/tournaments/TopRunStateHeaders.h"

#include <cmath>

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/time/CDateTime.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/ITournament.h"
#include "meta/tournaments/TopRunRewardHelper.h"
#include "meta/tournaments/TopRunRoot.h"
#include "save/facades/TopRunSave.h"
#include "save/stats/StatTools.h"
#include "storage/logging/QuexDebug.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/tournaments/TopRunOnlineScreen.h"

namespace zemlin {

ENGINE_REGISTER(TopRunNormalStateHelper);
ENGINE_REGISTER(TopRunOfflineStateHelper);
ENGINE_REGISTER(TopRunResultsButton);

namespace {

/// Days further off than this count as no known start.
constexpr int FAR_DAYS = 99;

/// The whole days of a span, truncated toward zero.
int WholeDays(Duration span) {
    // Both 1.9 and 1.2 days give 1, and -0.5 gives 0, so a moment just past cannot be told from
    // one just ahead. Callers compare the times themselves for that.
    return static_cast<int>(std::trunc(span.InDays()));
}

std::string WeekTitle(const ITournament& tournament) {
    return Format(Strings::Get("TOPRUN_WEEK_TITLE"), tournament.sequenceId());
}

}  // namespace

// The normal state.

void TopRunNormalStateHelper::Describe(TypeBuilder<TopRunNormalStateHelper>& type) {
    type.Base<Component>()
        .Field("_background", &TopRunNormalStateHelper::_background)
        .Field("_leftLabel", &TopRunNormalStateHelper::_leftLabel)
        .Field("_rightLabel", &TopRunNormalStateHelper::_rightLabel);
}

// Must run before the header shows anything, since EachFrame does nothing until a tournament is
// held here. Past the official end, only a player with a score and no result yet is left waiting;
// anyone else sees the ended state. A tournament marked finished before its official end also
// counts as over.
void TopRunNormalStateHelper::InitNormalState() {
    const Shared<IManager> manager = TopRunRoot::manager();
    const Shared<ITournament> tournament = manager ? manager->tournament() : nullptr;
    if (!tournament) {
        QuexDebug::LogError("Normal State triggered while no Tournament Data is available.");
        return;
    }
    _currentTournament = tournament;
    if (CDateTime::UtcNow() > tournament->officialEndTimeUTC()) {
        if (!tournament->hasResult() && manager->score() > 0) {
            SetWaitingForResultsState(*tournament);
        } else {
            SetOverState(*tournament);
        }
    } else if (!tournament->isFinished()) {
        SetOngoingState(*tournament);
    } else {
        SetOverState(*tournament);
    }
}

void TopRunNormalStateHelper::SetOngoingState(const ITournament& tournament) {
    _currentState = NormalStateType::Ongoing;
    SetText(_leftLabel, WeekTitle(tournament));
    // Number and word come from two methods that must agree on the same thresholds: "2" goes with
    // the plural, "1" with the singular, and a clock such as "05:00:00" with the word for time.
    SetText(_rightLabel, Format(DAYS_LEFT_FORMAT, GetDaysLeft(tournament.officialEndTimeUTC()),
                                GetDaysPostfix(tournament.officialEndTimeUTC())));
}

void TopRunNormalStateHelper::SetWaitingForResultsState(const ITournament& tournament) {
    _currentState = NormalStateType::WaitingForResults;
    SetText(_leftLabel, WeekTitle(tournament));
    SetText(_rightLabel, Strings::Get("TOPRUN_STATE_WAIT_FOR_RESULTS"));
}

void TopRunNormalStateHelper::SetOverState(const ITournament& tournament) {
    _currentState = NormalStateType::Over;
    SetText(_leftLabel, WeekTitle(tournament));
    const Shared<IManager> manager = TopRunRoot::manager();
    // Without a manager the earliest date stands in. It counts as already started, so the label
    // reads "soon" instead of a countdown.
    const DateTime next = manager ? manager->nextTournamentFetchTime() : DateTime::Min();
    // Exactly 100 hours still gives a countdown, "100:00:00"; anything beyond gives "soon".
    if (HasNextTournamentStarted(next) || (next - CDateTime::UtcNow()).InHours() > HOURS_THRESHOLD) {
        SetText(_rightLabel, Strings::Get("TOPRUN_STATE_NEXT_SOON"));
    } else {
        SetText(_rightLabel,
                Format("{0} [B6CCE0]{1}[-]", Strings::Get("TOPRUN_STATE_NEXT_IN"), GetTimeToNextTournament(next)));
    }
}

// Runs on the tournament stored by InitNormalState, so the header keeps its week even if the
// manager moves on to another one.
void TopRunNormalStateHelper::EachFrame() {
    if (!_currentTournament) {
        return;
    }
    const Shared<IManager> manager = TopRunRoot::manager();
    switch (_currentState) {
        case NormalStateType::Ongoing:
            SetOngoingState(*_currentTournament);
            // Checked after the redraw, so on the frame that passes the end the new state's text
            // replaces the running one at once.
            if (CDateTime::UtcNow() > _currentTournament->officialEndTimeUTC()) {
                if (manager && manager->score() > 0) {
                    SetWaitingForResultsState(*_currentTournament);
                } else {
                    SetOverState(*_currentTournament);
                }
            }
            break;
        case NormalStateType::WaitingForResults:
            // This state is not left from here. Once the result is in, the pending results are
            // refreshed each frame until InitNormalState or SetCurrentState changes the state.
            if (_currentTournament->hasResult()) {
                TopRunRewardHelper::RefreshPendingResults();
            }
            break;
        case NormalStateType::Over:
            // Redrawn each frame to keep the countdown moving and to turn it into "soon" when the
            // start passes.
            SetOverState(*_currentTournament);
            break;
    }
}

// Gives whole days while at least one is left and a clock below that: 2 days 5 hours is "2", 5
// hours is "05:00:00".
std::string TopRunNormalStateHelper::GetDaysLeft(DateTime end) {
    const DateTime now = CDateTime::UtcNow();
    if (now > end) {
        return ZERO_CLOCK;
    }
    const int days = WholeDays(end - now);
    return days < 1 ? GetTimeLeftFormatted(end - now) : std::to_string(days);
}

std::string TopRunNormalStateHelper::GetDaysPostfix(DateTime end) {
    const DateTime now = CDateTime::UtcNow();
    if (now > end) {
        return ZERO_CLOCK;
    }
    const int days = WholeDays(end - now);
    if (days > 1) {
        return Strings::Get("TOPRUN_STATE_DAYS_LEFT");
    }
    return Strings::Get(days == 1 ? "TOPRUN_STATE_DAYS_LEFT_SINGLE" : "TOPRUN_STATE_TIME_LEFT");
}

bool TopRunNormalStateHelper::HasNextTournamentStarted(DateTime start) {
    const DateTime now = CDateTime::UtcNow();
    return WholeDays(start - now) > FAR_DAYS || now > start;
}

// SetOverState has already sorted out far and past starts, so these branches matter to other
// callers and to a start that passes between the two readings of the clock.
std::string TopRunNormalStateHelper::GetTimeToNextTournament(DateTime start) {
    const DateTime now = CDateTime::UtcNow();
    if (WholeDays(start - now) > FAR_DAYS) {
        return {};
    }
    return now > start ? std::string(ZERO_CLOCK) : GetTimeLeftFormatted(start - now);
}

// Hours are not wrapped at 24. 176700 seconds give 49 hours, 2945 % 60 = 5 minutes and 0 seconds.
// Part seconds are dropped.
std::string TopRunNormalStateHelper::GetTimeLeftFormatted(Duration span) {
    const auto seconds = static_cast<std::int64_t>(std::trunc(span.InSeconds()));
    return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The offline state.

void TopRunOfflineStateHelper::Describe(TypeBuilder<TopRunOfflineStateHelper>& type) {
    type.Base<Component>()
        .Field("_tryAgainState", &TopRunOfflineStateHelper::_tryAgainState)
        .Field("_loadingState", &TopRunOfflineStateHelper::_loadingState)
        .Field("_tryAgainDescriptionLabel", &TopRunOfflineStateHelper::_tryAgainDescriptionLabel)
        .Field("_tryAgainButtonLabel", &TopRunOfflineStateHelper::_tryAgainButtonLabel)
        .Field("_loadingLabel", &TopRunOfflineStateHelper::_loadingLabel)
        .Field("_tryAgainLayout", &TopRunOfflineStateHelper::_tryAgainLayout)
        .Field("_loadingLayout", &TopRunOfflineStateHelper::_loadingLayout)
        .Handler("OnClick", &TopRunOfflineStateHelper::OnClick);
}

// A null screen keeps the one given earlier. OnClick relies on that, as it changes the state
// without passing a screen.
void TopRunOfflineStateHelper::SetState(OfflineState state, Ref<TopRunOnlineScreen> screen) {
    if (screen) {
        _topRunOnlineScreen = screen;
    }
    switch (state) {
        case OfflineState::Loading:
            SetLoadingState();
            break;
        case OfflineState::TryAgain:
            SetTryAgainState();
            break;
        default:
            QuexDebug::LogError("No state found for " + std::to_string(static_cast<int>(state)) + ".");
            break;
    }
}

// One child is hidden before the other is shown, so the two never stand together. The layout is
// aligned after the texts are set, and the button look is switched on only if the owner has one.
void TopRunOfflineStateHelper::SetTryAgainState() {
    SetShown(_loadingState, false);
    SetShown(_tryAgainState, true);
    SetText(_tryAgainDescriptionLabel, Strings::Get("CONNECTION_PROBLEM"));
    SetText(_tryAgainButtonLabel, Strings::Get("BUTTON_TRY_AGAIN"));
    Align(_tryAgainLayout);
    if (const Ref<UIButtonOverlayOff> look = Owner().Get<UIButtonOverlayOff>()) {
        look->SetEnabled(true);
    }
}

// The counterpart of SetTryAgainState: the button look is switched off while a connection is being
// made.
void TopRunOfflineStateHelper::SetLoadingState() {
    SetShown(_tryAgainState, false);
    SetShown(_loadingState, true);
    SetText(_loadingLabel, Strings::Get("SOCIAL_BUTTON_FEEDBACK_CONNECTING"));
    Align(_loadingLayout);
    if (const Ref<UIButtonOverlayOff> look = Owner().Get<UIButtonOverlayOff>()) {
        look->SetEnabled(false);
    }
}

void TopRunOfflineStateHelper::EnableLoadingOverlay() {
    if (_topRunOnlineScreen) {
        _topRunOnlineScreen->ShowLoadingOverlay(true);
    }
}

// The overlay and the loading state come before the refresh, so a state set in answer to the
// refresh is not overwritten by them.
void TopRunOfflineStateHelper::OnClick() {
    EnableLoadingOverlay();
    SetState(OfflineState::Loading);
    if (const Shared<IManager> manager = TopRunRoot::manager()) {
        manager->RefreshTournament();
    }
}

// The results button.

void TopRunResultsButton::Describe(TypeBuilder<TopRunResultsButton>& type) {
    type.Base<Component>()
        .Field("_weekLabel", &TopRunResultsButton::_weekLabel)
        .Field("_finishedLabel", &TopRunResultsButton::_finishedLabel)
        .Field("_buttonLabel", &TopRunResultsButton::_buttonLabel)
        .Handler("OnClick", &TopRunResultsButton::OnClick);
}

// Labels are written whenever the component is enabled, so the pending week is read anew each
// time.
void TopRunResultsButton::WhenEnabled() {
    SetLabels();
}

void TopRunResultsButton::SetLabels() {
    SetText(_weekLabel, Format(Strings::Get("TOPRUN_WEEK_TITLE"), TopRunSave::pendingTopRunResultsWeek()));
    SetText(_finishedLabel, Strings::Get("TOPRUN_STATE_FINISHED"));
    SetText(_buttonLabel, Strings::Get("TOPRUN_BUTTON_GET_RESULT"));
}

void TopRunResultsButton::OnClick() {
    const Shared<IManager> manager = TopRunRoot::manager();
    if (!manager) {
        QuexDebug::LogError(
            "TopRunManager is null. Please make sure this button is never shown unless maanger data is available.");
        return;
    }
    // The button collects a result, so a click without one to show is logged and goes no further;
    // no friends are counted.
    if (!TopRunRewardHelper::ShouldShowResults()) {
        QuexDebug::LogError(
            "Torunament is null or doesn't have a result. Please make sure this button is never shown "
            "unless tournament results are available.");
        return;
    }
    // Counted before the celebration is prepared, so that nothing done there can change the
    // pending number first.
    SetBeatTopRunFriendsAwardProgression();
    TopRunRewardHelper::PrepareAndCallCelebrationScreen(manager.Get());
}

// The statistic is raised one step per friend, so 3 friends make 3 calls; zero or less makes none.
// The saved number is only read here, so each call adds it again.
void TopRunResultsButton::SetBeatTopRunFriendsAwardProgression() {
    for (int friends = TopRunSave::pendingTopRunBeatenFriendsAward(); friends > 0; --friends) {
        StatTools::IncrementValue(Stat::TopRunFriendsBeaten);
    }
}

}  // namespace zemlin
