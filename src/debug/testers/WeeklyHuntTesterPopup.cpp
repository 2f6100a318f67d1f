/*
 * Lets a tester choose a week, a moment within it and a progress, and applies them to
 * `WeeklyHuntData` together. The pickers' handlers only store their choices as enumeration values;
 * `SaveAndClose` is what moves the calendar and then writes the progress. `ResetWeeklyHunt` acts
 * at once and uses none of the choices.
 */
#include "debug/testers/WeeklyHuntTesterPopup.h"

#include "debug/testers/PickerItems.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/Navigation.h"

namespace zemlin {

ENGINE_REGISTER(WeeklyHuntTesterPopup);

namespace {

constexpr int FIVE_MINUTES_BEFORE_THE_END = -300;  ///< Seconds from the end of the week.
constexpr int THIRTY_SECONDS_BEFORE_THE_END = -30;

// Turns the picked name back into its enumeration value. An empty or unknown name leaves the
// earlier choice as it was.
template <DescribedEnum E>
void Store(const Ref<SelectPopupButton>& picker, E& choice) {
    const std::string value = PickedValue(picker.Get());
    if (value.empty()) {
        return;
    }
    if (const auto parsed = TryParseEnum<E>(value)) {
        choice = *parsed;
    }
}

}  // namespace

void WeeklyHuntTesterPopup::Describe(TypeBuilder<WeeklyHuntTesterPopup>& type) {
    type.Base<UIPopup>()
        .Field("_weekSelectPopupButton", &WeeklyHuntTesterPopup::_weekSelectPopupButton)
        .Field("_timingSelectPopupButton", &WeeklyHuntTesterPopup::_timingSelectPopupButton)
        .Field("_progressStatesPopupButton", &WeeklyHuntTesterPopup::_progressStatesPopupButton)
        .Handler("OnWeekSelected", &WeeklyHuntTesterPopup::OnWeekSelected)
        .Handler("OnTimeSelected", &WeeklyHuntTesterPopup::OnTimeSelected)
        .Handler("OnProgressSelected", &WeeklyHuntTesterPopup::OnProgressSelected)
        .Handler("SaveAndClose", &WeeklyHuntTesterPopup::SaveAndClose)
        .Handler("ResetWeeklyHunt", &WeeklyHuntTesterPopup::ResetWeeklyHunt);
}

// Each `SetUpPicker` chooses the first name and runs the handler at once, so the timing and the
// progress both start at `None`. The handler strings must match those registered in `Describe`.
void WeeklyHuntTesterPopup::WhenStarted() {
    std::vector<std::string> weeks = NamesOf<WeeklyHuntData::PrizePeriodId>();
    weeks.pop_back();  // The last period is never shown, so it is not offered.
    SetUpPicker(_weekSelectPopupButton.Get(), *this, "OnWeekSelected", weeks);
    SetUpPicker(_timingSelectPopupButton.Get(), *this, "OnTimeSelected", NamesOf<PeriodTiming>());
    SetUpPicker(_progressStatesPopupButton.Get(), *this, "OnProgressSelected", NamesOf<ProgressStates>());
}

void WeeklyHuntTesterPopup::OnWeekSelected() {
    Store(_weekSelectPopupButton, _selectedPeriod);
}

void WeeklyHuntTesterPopup::OnTimeSelected() {
    Store(_timingSelectPopupButton, _periodTiming);
}

void WeeklyHuntTesterPopup::OnProgressSelected() {
    Store(_progressStatesPopupButton, _progressState);
}

void WeeklyHuntTesterPopup::SaveAndClose() {
    // The enumeration's value serves as the week's number, both for the jump and as the key into
    // the hunt data.
    const int week = static_cast<int>(_selectedPeriod);
    // A progress needs a week to belong to; with none chosen it is left alone.
    if (_selectedPeriod != WeeklyHuntData::PrizePeriodId::None) {
        // `None` and `Beginning` both give 0; the other timings give a negative offset, counted
        // back from the week's end.
        const int offset = _periodTiming == PeriodTiming::FiveMinsToExpiry     ? FIVE_MINUTES_BEFORE_THE_END
                           : _periodTiming == PeriodTiming::ThirtySecsToExpiry ? THIRTY_SECONDS_BEFORE_THE_END
                                                                               : 0;
        WeeklyHuntData::DebugJumpToWeek(week, offset);
        // `None` keeps whatever progress the week has, while `Zero` goes on and writes 0.
        if (_progressState != ProgressStates::None) {
            // Held in a local so that the iterator found in it stays valid while it is read.
            const auto periods = WeeklyHuntData::GetHuntData();
            const auto found = periods.find(week);
            const int items = found == periods.end() ? 0 : found->second.itemsToCollect;
            // With 20 items to collect, `Complete` writes 20, `AlmostComplete` 19 and `Zero` 0.
            const int progress = _progressState == ProgressStates::Complete         ? items
                                 : _progressState == ProgressStates::AlmostComplete ? items - 1
                                                                                    : 0;
            WeeklyHuntData::DebugSetProgress(week, progress);
        }
    }
    // The popup closes even when no week was chosen and nothing was changed.
    Navigation::ClosePopup();
}

// The popup stays open and the pickers keep their choices, so a later save applies them again.
void WeeklyHuntTesterPopup::ResetWeeklyHunt() {
    WeeklyHuntData::DebugResetWeeklyHuntData();
}

}  // namespace zemlin
