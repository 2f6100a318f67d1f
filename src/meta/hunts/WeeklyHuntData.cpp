/*
 * Builds the hunt's periods from the editor data on first use, then fills in the saved token
 * counts. The save carries a mark made from the first period's start: when it matches, the counts
 * are loaded and ended periods are reported; when it differs, progress starts over. The same load
 * runs again whenever a refresh replaces the save's data. The tester's functions move the dates or
 * counts in memory and save them under the resulting mark.
 */
#include "meta/hunts/WeeklyHuntData.h"

#include <cmath>

#include "analytics/Flurry.h"
#include "data/globals/Globals.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/time/CDateTime.h"
#include "meta/hunts/WeeklyHuntEditorData.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/EventsSave.h"
#include "save/ownership/BoardManager.h"
#include "save/refresh/AppRefreshHandler.h"

namespace zemlin {
namespace {

/// The invariant culture's general form, as saves have always written the schedule mark.
constexpr std::string_view SCHEDULE_MARK_PATTERN = "MM/dd/yyyy HH:mm:ss";
// Periods numbered below this can be active even while `hideLastPeriod` is set.
constexpr int SAVED_PERIODS = 4;

void ShiftDates(WeeklyHuntData::Periods& periods, Duration shift) {
    for (auto& [number, period] : periods) {
        period.periodStartDate += shift;
        period.periodEndDate += shift;
    }
}

struct HuntState {
    HuntState() {
        // Without editor data the map stays empty: no period is active, lookups by number find
        // nothing, and the schedule starts at a default `DateTime`.
        const Ref<WeeklyHuntEditorData> editorData = WeeklyHuntEditorData::Instance();
        if (!editorData) {
            return;
        }
        const auto& periods = editorData->GetPeriodData();
        // Numbers run from 1 and the source list from 0. The shorter limit wins: a list of four
        // fills periods 1 to 3, a list of two fills 1 and 2.
        for (int number = 1; number <= WeeklyHuntData::PERIOD_COUNT && number <= std::ssize(periods); ++number) {
            const WeeklyHuntEditorData::PeriodData& source = periods[static_cast<std::size_t>(number - 1)];
            huntPeriodData[number] = {.itemsToCollect = source.itemsToCollect,
                                      .itemsCollected = source.itemsCollected,
                                      .hiddenUntilUnlocked = source.hiddenUntilUnlocked,
                                      .periodTitle = source.GetPeriodTitle(),
                                      .periodStartDate = source.periodStartDate,
                                      .periodEndDate = source.periodEndDate,
                                      .mainPrize = source.mainPrize,
                                      .alternativePrize = source.alternatePrize,
                                      .hasAlternativePrize = source.hasAlternatePrize};
        }
    }

    /// Moves the dates by the tester's offset, loads the counts, and follows replacements of the save.
    void Initialize() {
        // The shift must come before the load, because the schedule mark is made from the shifted
        // dates. Loading first would compare the wrong mark with the one the tester's jump saved,
        // and start the counts over.
        if (Globals::DEBUG) {
            if (const int offset = Preferences::Integer(WeeklyHuntData::DEBUG_TIME_OFFSET_PLAYER_PREFS_KEY); offset) {
                ShiftDates(huntPeriodData, Duration::Seconds(offset));
            }
        }
        WeeklyHuntData::LoadProgressFromResources();
        AppRefreshHandler::hasRefreshed.Add(&OnHasRefreshed);
    }

    static void OnHasRefreshed(RefreshType refreshType) {
        if (AppRefreshHandler::HasFlag(refreshType, RefreshType::Data)) {
            WeeklyHuntData::LoadProgressFromResources();
        }
    }

    WeeklyHuntData::Periods huntPeriodData;
};

constinit FirstUse<HuntState> state;

bool Within(const WeeklyHuntData::WeeklyHuntPeriodData& period, DateTime now) {
    return period.periodStartDate <= now && period.periodEndDate >= now;
}

// An index outside the list is ignored and the list never grows, so its existing size decides
// which periods can be stored.
template <class T>
void SetEntry(std::vector<T>& list, int index, T value) {
    if (index >= 0 && index < std::ssize(list)) {
        list[static_cast<std::size_t>(index)] = value;
    }
}

}  // namespace

WeeklyHuntData::Periods& WeeklyHuntData::GetHuntData() {
    return state->huntPeriodData;
}

DateTime WeeklyHuntData::StartChallengeDateTime() {
    const Periods& periods = GetHuntData();
    const auto first = periods.find(1);
    return first == periods.end() ? DateTime() : first->second.periodStartDate;
}

std::string WeeklyHuntData::ScheduleMark() {
    return StartChallengeDateTime().ToString(SCHEDULE_MARK_PATTERN);
}

int WeeklyHuntData::GetActivePeriod() {
    const DateTime now = CDateTime::UtcNow();
    // The map is in number order, so if one period ends at the very moment the next starts, the
    // lower number wins.
    for (const auto& [number, period] : GetHuntData()) {
        if ((number < SAVED_PERIODS || !hideLastPeriod) && Within(period, now)) {
            return number;
        }
    }
    return 0;
}

bool WeeklyHuntData::IsAlternativeHuntPrizeActiveForPeriod(int period) {
    const std::vector<bool>& required = EventsSave::requiredAlternativeHuntPrize();
    // Period 2 reads entry 1; period 0, or one past the list's end, gives false.
    return period >= 1 && period <= std::ssize(required) && required[static_cast<std::size_t>(period - 1)];
}

// True when the main prize is a board the player already owns and the period has another prize to
// give. `SaveNewProgress` stores the answer at a new start.
bool WeeklyHuntData::GetNewAlternativePrizeStatusForPeriod(int period) {
    const Periods& periods = GetHuntData();
    const auto found = periods.find(period);
    if (found == periods.end()) {
        return false;
    }
    const WeeklyHuntPeriodData& data = found->second;
    return data.hasAlternativePrize && data.mainPrize.rewardType == CelebrationRewardType::specialBoard &&
           BoardManager::IsBoardOwned(data.mainPrize.boardId);
}

void WeeklyHuntData::LoadProgressFromResources() {
    const WeeklyHuntProgressData& saved = EventsSave::weeklyHuntProgressData();
    if (saved.huntStartVersion != ScheduleMark()) {
        // Goes before the save, which sets the progress version this report tests and replaces the
        // counts it sends.
        FlurryLogPreviousUpdatesWeeklyHuntPeriodProgress();
        SaveNewProgress(true);
        return;
    }
    for (auto& [number, period] : GetHuntData()) {
        const int index = number - 1;
        // A period with no saved entry counts as 0 rather than keeping its value from memory.
        period.itemsCollected =
            index < std::ssize(saved.tokenProgress) ? saved.tokenProgress[static_cast<std::size_t>(index)] : 0;
    }
    // Comes after the loop because it sends the counts just loaded.
    FlurryLogCurrentUpdatesWeeklyHuntPeriodProgress();
}

// A new start zeroes the counts, clears the logged flags and decides the alternative prizes again.
// Otherwise only the current counts are written, and those flags stay untouched. Both cases store
// the present schedule mark.
void WeeklyHuntData::SaveNewProgress(bool isNewStart) {
    WeeklyHuntProgressData progress;
    progress.huntStartVersion = ScheduleMark();
    if (isNewStart) {
        EventsSave::SetWeeklyHuntProgressVersion(DeviceUtility::GetBundleVersion());
        // These are references into the save, so the entries set below change its lists in place.
        std::vector<bool>& logged = EventsSave::hasLoggedWeeklyHuntPeriod();
        std::vector<bool>& alternative = EventsSave::requiredAlternativeHuntPrize();
        for (auto& [number, period] : GetHuntData()) {
            period.itemsCollected = 0;
            SetEntry(logged, number - 1, false);
            SetEntry(alternative, number - 1, GetNewAlternativePrizeStatusForPeriod(number));
        }
    } else {
        for (const auto& [number, period] : GetHuntData()) {
            SetEntry(progress.tokenProgress, number - 1, period.itemsCollected);
        }
    }
    EventsSave::SetWeeklyHuntProgressData(std::move(progress));
}

void WeeklyHuntData::SendPeriodProgress(int period, int count) {
    Flurry::LogEventWithAParameter(
        "WeeklyHunt Progress", EventsSave::weeklyHuntProgressVersion() + EnumName(static_cast<PrizePeriodId>(period)),
        std::to_string(count));
}

void WeeklyHuntData::FlurryLogCurrentUpdatesWeeklyHuntPeriodProgress() {
    const DateTime now = CDateTime::UtcNow();
    std::vector<bool>& logged = EventsSave::hasLoggedWeeklyHuntPeriod();
    for (const auto& [number, period] : GetHuntData()) {
        const int index = number - 1;
        // Skips periods that have no flag, were already reported, or have not ended; one ending
        // exactly now still waits. The flag set below keeps later loads from sending the same
        // period again.
        if (index >= std::ssize(logged) || logged[static_cast<std::size_t>(index)] || period.periodEndDate >= now) {
            continue;
        }
        logged[static_cast<std::size_t>(index)] = true;
        SendPeriodProgress(number, period.itemsCollected);
    }
}

void WeeklyHuntData::FlurryLogPreviousUpdatesWeeklyHuntPeriodProgress() {
    // A stored version means `SaveNewProgress(true)` has run before, so this report is only for
    // saves that have none.
    if (!EventsSave::weeklyHuntProgressVersion().empty()) {
        return;
    }
    const std::vector<bool>& logged = EventsSave::hasLoggedWeeklyHuntPeriod();
    const std::vector<int>& counts = EventsSave::weeklyHuntProgressData().tokenProgress;
    for (int index = 0; index < PERIOD_COUNT; ++index) {
        if (index < std::ssize(logged) && logged[static_cast<std::size_t>(index)]) {
            continue;
        }
        // Entry 0 is sent as period 1, and a missing count is sent as 0.
        SendPeriodProgress(index + 1, index < std::ssize(counts) ? counts[static_cast<std::size_t>(index)] : 0);
    }
}

void WeeklyHuntData::MoveDates(Duration shift) {
    ShiftDates(GetHuntData(), shift);
}

// Moves the whole schedule so that now falls at the given offset from the period's start, or from
// its end when the offset is negative. With 60 the period began a minute ago; with -60 it ends in
// a minute.
void WeeklyHuntData::DebugJumpToWeek(int period, int additionalOffset) {
    const Periods& periods = GetHuntData();
    const auto found = periods.find(period);
    if (found == periods.end()) {
        return;
    }
    const DateTime base = additionalOffset < 0 ? found->second.periodEndDate : found->second.periodStartDate;
    const DateTime target = base + Duration::Seconds(additionalOffset);
    const int shift = static_cast<int>(std::nearbyint((CDateTime::UtcNow() - target).InSeconds()));
    // Added to the stored offset, not put in its place, since the dates in memory may already
    // include earlier jumps.
    Preferences::SetInteger(DEBUG_TIME_OFFSET_PLAYER_PREFS_KEY,
                            Preferences::Integer(DEBUG_TIME_OFFSET_PLAYER_PREFS_KEY) + shift);
    MoveDates(Duration::Seconds(shift));
    Preferences::Flush();
    // Saves the counts under the moved start's mark, so the next load doesn't take the jump for a
    // new schedule.
    SaveNewProgress(false);
}

void WeeklyHuntData::DebugSetProgress(int period, int progress) {
    auto& periods = GetHuntData();
    if (const auto found = periods.find(period); found != periods.end()) {
        found->second.itemsCollected = progress;
        SaveNewProgress(false);
    }
}

void WeeklyHuntData::DebugResetWeeklyHuntData() {
    // The offset has to be read before the key is deleted below, and the dates moved back before
    // the save, which takes its mark from them.
    MoveDates(-Duration::Seconds(Preferences::Integer(DEBUG_TIME_OFFSET_PLAYER_PREFS_KEY)));
    for (auto& [number, period] : GetHuntData()) {
        period.itemsCollected = 0;
    }
    Preferences::Delete(DEBUG_TIME_OFFSET_PLAYER_PREFS_KEY);
    SaveNewProgress(false);
    Preferences::Flush();
}

void WeeklyHuntData::OnHasRefreshed(RefreshType refreshType) {
    HuntState::OnHasRefreshed(refreshType);
}

}  // namespace zemlin
