#pragma once

#include "engine/reflect/Enum.h"
#include "meta/hunts/WeeklyHuntData.h"
#include "ui/popups/UIPopup.h"

namespace zemlin {

class SelectPopupButton;

/// "WeeklyHuntTesterPopup": moves the weekly hunt's calendar so that a chosen week is starting or about to end, sets
/// that week's progress, or undoes every such change.
class WeeklyHuntTesterPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<WeeklyHuntTesterPopup>& type);

    ENGINE_NESTED_ENUM(PeriodTiming, None = 0, Beginning = 1, FiveMinsToExpiry = 2, ThirtySecsToExpiry = 3);
    ENGINE_NESTED_ENUM(ProgressStates, None = 0, Zero = 1, AlmostComplete = 2, Complete = 3);

    void OnWeekSelected();
    void OnTimeSelected();
    void OnProgressSelected();
    void SaveAndClose();
    void ResetWeeklyHunt();

private:
    void WhenStarted() override;

    Ref<SelectPopupButton> _weekSelectPopupButton;
    Ref<SelectPopupButton> _timingSelectPopupButton;
    Ref<SelectPopupButton> _progressStatesPopupButton;
    WeeklyHuntData::PrizePeriodId _selectedPeriod = WeeklyHuntData::PrizePeriodId::None;
    PeriodTiming _periodTiming = PeriodTiming::None;
    ProgressStates _progressState = ProgressStates::None;
};

}  // namespace zemlin
