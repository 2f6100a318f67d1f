-- Runs any limited-time event on this phone at once. The character, board and category rows show only for the event
-- types that use them, in one place, since no type uses two; the update button only once a choice has changed while
-- the tester runs.
local HOURS = { "24", "1", "2", "6", "12", "48", "72", "168" }

return popups.popup "EventTesterPopup" { size = "Large", height = 230,
  EventTesterPopup {
    _eventTypePopupButton = ref("Type/Choice", SelectPopupButton),
    _charPopupButton = ref("Character/Choice", SelectPopupButton),
    _boardPopupButton = ref("Board/Choice", SelectPopupButton),
    _eventCategoryPopupButton = ref("Category/Choice", SelectPopupButton),
    _hoursLeftPopupButton = ref("Hours/Choice", SelectPopupButton),
    characterTypeButton = ref "Character", boardTypeButton = ref "Board", _eventCategoryButton = ref "Category",
    enableButton = ref "Enable", disableButton = ref "Disable", _updateButton = ref "Update",
  },
  testers.title "Event tester",
  testers.picker "Type" { caption = "Event", at = testers.row_at(1) },
  testers.picker "Character" { caption = "Character", at = testers.row_at(2), active = false },
  testers.picker "Board" { caption = "Board", at = testers.row_at(2), active = false },
  testers.picker "Category" { caption = "Category", at = testers.row_at(2), active = false },
  testers.picker "Hours" { caption = "Hours left", options = HOURS, at = testers.row_at(3) },
  testers.button "Enable" { text = "ENABLE", look = "primary", pin = "Bottom", at = { 0, 22 },
    on_click = call("EventTesterPopup", "EnableEvent") },
  testers.button "Update" { text = "UPDATE", look = "secondary", pin = "Bottom", at = { -66, 22 }, active = false,
    on_click = call("EventTesterPopup", "UpdateEvent") },
  testers.button "Disable" { text = "DISABLE", look = "exit", pin = "Bottom", at = { 66, 22 }, active = false,
    on_click = call("EventTesterPopup", "DisableEvent") },
}
