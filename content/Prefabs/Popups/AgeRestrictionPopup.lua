-- The age question: a month and a year on two spinning wheels, with a character beside them. It has no close button
-- and no closing background, since it must be answered; its OK stays greyed until both wheels show a real answer.
local HEIGHT = 420
local WHEEL = { 78, 170 }
local CELL = 34
local RecyclingList = typed "TScrollView.ScrollView"
local ARROW = 34

-- The cell that the wheels copy: its label grows and darkens as it nears the middle.
local cell = ui.box "AgeCell" { size = { WHEEL[1] - 8, CELL }, touch = true, active = false,
  ListElementHelper { _label = ref("Label", Label), _defaultColor = palette.storm, _selectedColor = palette.midnight },
  Button { onClick = { call("AgeCell", "OnClick") } },
  ui.label "Label" { style = "heading", text = "----", effect = "None", size = { WHEEL[1] - 12, CELL - 6 },
    maxLines = 1 },
}

local function wheel(name, x, up, down)
  return ui.box(name .. "Wheel") { size = { WHEEL[1], WHEEL[2] + 2 * ARROW + 8 }, at = { x, 8 },
    ui.button(name .. "Up") { look = "tertiary", icon = "sign_up", size = { ARROW, ARROW - 4 }, pin = "Top",
      at = { 0, 0 }, on_click = call("AgeRestrictionPopup", up) },
    ui.well(name .. "Well") { size = WHEEL,
      ui.rounded "Middle" { radius = 8, color = palette.fade(palette.white, 0.8), size = { WHEEL[1] - 6, CELL } },
      object(name .. "List") { Panel { clips = true, clipSize = { WHEEL[1] - 4, WHEEL[2] - 4 }, depth = 22 },
        TUIScrollView { axes = "Vertical", momentumAmount = 35, staysInBounds = false },
        RecyclingList { _arrangement = "Vertical", _infinite = "BothWays" },
      },
    },
    ui.button(name .. "Down") { look = "tertiary", icon = "sign_down", size = { ARROW, ARROW - 4 },
      pin = "Bottom", at = { 0, 0 }, on_click = call("AgeRestrictionPopup", down) },
  }
end

return popups.popup "AgeRestrictionPopup" { height = HEIGHT, close = false, depth = 20,
  AgeRestrictionPopup { _ageCellPrefab = ref "AgeCell", _listViewMonth = ref("MonthList", RecyclingList),
    _listViewYear = ref("YearList", RecyclingList), _characterModelGuideWidget = ref("CharacterGuide", Widget),
    _acceptButton = ref("Accept", UIButtonOverlayOff), _title = ref("Title", Label),
    _okLabel = ref("Accept/Face/Label", Label) },
  ui.label "Title" { style = "heading", text = "When were you born?", size = { 240, 30 }, maxLines = 1, pin = "Top",
    at = { 0, -24 } },
  -- Far enough in that the character's pointing hand stays inside the outline.
  ui.box "CharacterGuide" { size = { 10, 10 }, at = { -74, -60 } },
  wheel("Month", 5, "MonthArrowUpClicked", "MonthArrowDownClicked"),
  wheel("Year", 90, "YearArrowUpClicked", "YearArrowDownClicked"),
  popups.switchable_button("Accept", { text = "OK", size = { 150, 46 }, pin = "Bottom", at = { 0, 22 },
    on_click = call("AgeRestrictionPopup", "AcceptClicked") }),
  cell,
}
