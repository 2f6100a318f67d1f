#pragma once

#include <array>

#include "engine/runtime/time/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class TopRunEventsHandler;
struct TournamentChangedEventArgs;

/// Slides in a warning ten minutes before the player's tournament ends, on any screen, and another one minute before,
/// during a run only. One warning is scheduled at a time, counted down in foreground real time; delivering it
/// schedules the next, and a new or moved end replaces it. Its object lasts until the game quits.
class TopRunNotificationSlideInManager : public Component {
public:
    static constexpr const char* SCENE_OBJECT_NAME = "TopRunNotificationManager";

    static void Describe(TypeBuilder<TopRunNotificationSlideInManager>& type);

    /// Makes the one manager once the tournament client exists. Start-up calls it.
    static void Init();
    /// Makes it first if need be; none once the game is quitting.
    static Ref<TopRunNotificationSlideInManager> instance();

    /// Schedules the earliest warning that is still ahead, if there is a tournament.
    void CalculateNextWarningTime();
    /// Schedules anew when the tournament's end moved.
    void InitiateWarningTimes();

    float timeUntilSlideInInSeconds = 0;
    int timeToShowOnLabel = 0;                   ///< Minutes, for the banner.
    float timeLeftForCurrentWarning = 10000000;  ///< Seconds.

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void WhenQuitting() override;

    void TournamentChanged(const TopRunEventsHandler& sender, const TournamentChangedEventArgs& args);

    /// Minutes before the official end, the largest first; each with whether it shows only during a run.
    std::array<int, 2> _warningTimesInMinutes = {10, 1};
    std::array<bool, 2> _areWarningTimesGameOnly = {false, true};
    bool _isCurrentWarningTimerGameOnly = false;
    bool _doUseTimer = false;
    DateTime _originalTourEndDate;
};

}  // namespace zemlin
