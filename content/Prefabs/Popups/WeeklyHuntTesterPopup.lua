-- Moves the weekly hunt to a week's start or its last moments, sets that week's progress, or undoes it all.
return popups.popup "WeeklyHuntTesterPopup" { size = "Large", height = 240,
  WeeklyHuntTesterPopup { _weekSelectPopupButton = ref("Week/Choice", SelectPopupButton),
    _timingSelectPopupButton = ref("Timing/Choice", SelectPopupButton),
    _progressStatesPopupButton = ref("Progress/Choice", SelectPopupButton) },
  testers.title "Weekly hunt tester",
  testers.picker "Week" { caption = "Week", at = testers.row_at(1) },
  testers.picker "Timing" { caption = "Timing", at = testers.row_at(2) },
  testers.picker "Progress" { caption = "Progress", at = testers.row_at(3) },
  testers.button "Reset" { text = "RESET", look = "exit", pin = "Bottom", at = { -66, 22 },
    on_click = call("WeeklyHuntTesterPopup", "ResetWeeklyHunt") },
  testers.button "Save" { text = "SAVE", look = "primary", pin = "Bottom", at = { 66, 22 },
    on_click = call("WeeklyHuntTesterPopup", "SaveAndClose") },
}
