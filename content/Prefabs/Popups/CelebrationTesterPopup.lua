-- Composes one test reward and reveals it in the celebration, now or after every run. Only the origin shows at first;
-- each origin and type shows the pickers that it uses, laid out one under another.
local AMOUNTS = { "1", "5", "10", "50", "100", "500", "1000", "5000" }
local RANKS = { "1", "2", "3", "10", "50", "100" }

local rows = {
  { "Type", "Type" }, { "Powerup", "Power-up" }, { "Character", "Character" }, { "Board", "Board" },
  { "Themes", "Themes" }, { "Trophy", "Trophy" }, { "Award", "Award tier" }, { "Amount", "Amount", AMOUNTS },
  { "Rank", "Top-run rank", RANKS },
}

local pickers = {}
for index, row in ipairs(rows) do
  pickers[index] = testers.picker(row[1]) { caption = row[2], options = row[3], active = false,
    pinned = false }
end

local function picker(name)
  return ref(name .. "/Choice", SelectPopupButton)
end

return popups.popup "CelebrationTesterPopup" { size = "Large", height = 432,
  CelebrationTesterPopup {
    _originPopupButton = picker "Origin", _typePopupButton = picker "Type", _powerupPopupButton = picker "Powerup",
    _charPopupButton = picker "Character", _boardPopupButton = picker "Board", _trophyPopupButton = picker "Trophy",
    _awardPopupButton = picker "Award", _amountPopupButton = picker "Amount", _topRunRankPopupButton = picker "Rank",
    _themesPopupButton = picker "Themes",
    _buttonLabel = ref("Toggle/Face/Label", Label),
    _typeButton = ref "Type", _amountButton = ref "Amount", _charButton = ref "Character", _boardsButton = ref "Board",
    _powerupButtons = ref "Powerup", _trrankButton = ref "Rank", _awardButton = ref "Award",
    _trophyButton = ref "Trophy", _themesButton = ref "Themes",
    _buttonTable = ref("Pickers", TableLayout),
  },
  testers.title "Celebration tester",
  testers.picker "Origin" { caption = "Origin", at = testers.row_at(1) },
  -- The table flows its rows down from its origin, which stands where the first of them begins.
  ui.box "Pickers" { size = { 1, 1 }, pin = "Top", at = { -testers.ROW[1] // 2, -54 - testers.PITCH },
    TableLayout { _verticalPadding = 4 },
    pickers,
  },
  testers.button "Show" { text = "SHOW", look = "primary", pin = "Bottom", at = { -66, 22 },
    on_click = call("CelebrationTesterPopup", "ShowDebugCelebration") },
  testers.button "Toggle" { text = "Enable", look = "secondary", pin = "Bottom", at = { 66, 22 },
    on_click = call("CelebrationTesterPopup", "ToggleDebugCelebration") },
}
