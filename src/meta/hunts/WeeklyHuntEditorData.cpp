/*
 * Loads the hunt schedule asset and turns its stored Unix seconds into the dates of the cycle in
 * force. Instance() keeps the loaded copy in a file-level Ref, the Describe functions name the
 * serialized fields, and WhenCreated() places the periods for the current moment. Placing writes
 * the two DateTime fields and leaves the stored seconds alone, so it can be repeated for another
 * moment from the same base.
 */
#include "meta/hunts/WeeklyHuntEditorData.h"

#include <algorithm>

#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"

namespace zemlin {
namespace {

constinit Ref<WeeklyHuntEditorData> instance;

}  // namespace

ENGINE_REGISTER(WeeklyHuntEditorData);

void WeeklyHuntEditorData::Describe(TypeBuilder<WeeklyHuntEditorData>& type) {
    type.Base<Asset>().Field("periodData", &WeeklyHuntEditorData::periodData);
}

// periodStartDate and periodEndDate are left out because PlaceInCycleOf() derives them from the
// serialized seconds.
void WeeklyHuntEditorData::PeriodData::Describe(TypeBuilder<PeriodData>& type) {
    type.Field("twoWeekPeriod", &PeriodData::twoWeekPeriod)
        .Field("itemsToCollect", &PeriodData::itemsToCollect)
        .Field("itemsCollected", &PeriodData::itemsCollected)
        .Field("hiddenUntilUnlocked", &PeriodData::hiddenUntilUnlocked)
        .Field("periodTitleSuffix", &PeriodData::periodTitleSuffix)
        .Field("serializedPeriodStartDate", &PeriodData::serializedPeriodStartDate)
        .Field("serializedPeriodEndDate", &PeriodData::serializedPeriodEndDate)
        .Field("mainPrize", &PeriodData::mainPrize)
        .Field("alternatePrize", &PeriodData::alternatePrize)
        .Field("hasAlternatePrize", &PeriodData::hasAlternatePrize);
}

std::string WeeklyHuntEditorData::PeriodData::GetPeriodTitle() const {
    return Format(Strings::Get("WEEKLY_HUNT_PERIOD_TITLE"), periodTitleSuffix);
}

Ref<WeeklyHuntEditorData> WeeklyHuntEditorData::Instance() {
    if (!instance) {
        instance = Resources::Load<WeeklyHuntEditorData>(RESOURCE_NAME);
    }
    return instance;
}

void WeeklyHuntEditorData::WhenCreated() {
    PlaceInCycleOf(CDateTime::UtcNow());
}

void WeeklyHuntEditorData::PlaceInCycleOf(DateTime now) {
    if (periodData.empty()) {
        return;
    }
    // The earliest start is searched for, so the order of the periods in the asset doesn't matter.
    // The search needs at least one period, since its result is dereferenced below.
    const auto first =
        std::min_element(periodData.begin(), periodData.end(), [](const PeriodData& a, const PeriodData& b) {
            return a.serializedPeriodStartDate < b.serializedPeriodStartDate;
        });
    const std::int64_t cycleStart = first->serializedPeriodStartDate;
    std::int64_t cycleEnd = cycleStart;
    for (const PeriodData& period : periodData) {
        cycleEnd = std::max(cycleEnd, period.serializedPeriodEndDate);
    }
    // The next cycle begins where the latest period ends, and the instant between them already belongs to it.
    const std::int64_t cycleLength = cycleEnd - cycleStart;
    const std::int64_t elapsed = TimeUtility::ToUnixTime(now) - cycleStart;
    // Integer division drops the unfinished cycle: with a length of 100 and 250 elapsed, 250 / 100
    // * 100 gives a shift of 200. The test on cycleLength also keeps a schedule without any length
    // from dividing by zero.
    const std::int64_t shift = elapsed > 0 && cycleLength > 0 ? elapsed / cycleLength * cycleLength : 0;
    // One shift for all periods keeps their lengths and the gaps between them as stored.
    for (PeriodData& period : periodData) {
        period.periodStartDate = TimeUtility::FromUnixTime(period.serializedPeriodStartDate + shift);
        period.periodEndDate = TimeUtility::FromUnixTime(period.serializedPeriodEndDate + shift);
    }
}

}  // namespace zemlin
