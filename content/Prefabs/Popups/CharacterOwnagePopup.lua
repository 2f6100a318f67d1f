-- The characters, each with a switch that gives it the tokens of its price or takes them away. The switch at the
-- top lists every character or only the owned ones.
local LIST = { 272, 320 }
local CELL = { 262, 44 }

local cell = ui.card "CharacterCell" { size = CELL, active = false,
  CharacterOwnageDebugCellHelper { _title = ref("Title", Label), _description = ref("Description", Label),
    _offIcon = ref "Switch/Off", _onIcon = ref "Switch/On" },
  ui.label "Title" { style = "heading", fontSize = 14, text = "Character", size = { CELL[1] - 70, 18 }, maxLines = 1,
    alignment = "Left", pin = "TopLeft", at = { 8, -4 } },
  ui.label "Description" { style = "note", fontSize = 11, text = "Default", size = { CELL[1] - 70, 14 }, maxLines = 1,
    alignment = "Left", pin = "TopLeft", at = { 8, -24 } },
  testers.switch("Switch", call("CharacterCell", "ToggleActive"), { pin = "Right", at = { -8, 0 } }),
}

return popups.popup "CharacterOwnagePopup" { size = "Large", height = 420,
  CharacterOwnagePopup { _cellPrefab = ref "CharacterCell",
    _scrollView = ref("Characters/Rows", typed "TScrollView.ScrollView"),
    _offIcon = ref "ShowAll/Off", _onIcon = ref "ShowAll/On" },
  testers.title "Characters",
  ui.label "ShowAllCaption" { text = "Owned only", fontSize = 13, size = { 100, 20 }, maxLines = 1, pin = "TopLeft",
    at = { 24, -52 } },
  testers.switch("ShowAll", call("CharacterOwnagePopup", "ToggleActive"), { pin = "TopRight", at = { -24, -49 } }),
  testers.list("Characters", LIST, { pin = "Top", at = { 0, -82 } }),
  cell,
}
