-- The A/B tests that offer payloads to testers. A switched-on row forces the payload that its picker shows.
local LIST = { 272, 320 }
local CELL = { 262, 64 }

local cell = ui.card "TestCell" { size = CELL, active = false,
  ABTestTesterCellHelper { _title = ref("Title", Label), _description = ref("Description", Label),
    _offIcon = ref "Switch/Off", _onIcon = ref "Switch/On", _selectPayloadButton = ref("Payload", SelectPopupButton),
    _selectPayloadText = ref("Payload/Value", Label) },
  ui.label "Title" { style = "heading", fontSize = 14, text = "Test", size = { CELL[1] - 70, 18 }, maxLines = 1,
    alignment = "Left", pin = "TopLeft", at = { 8, -5 } },
  ui.label "Description" { style = "note", fontSize = 11, text = "id", size = { CELL[1] - 70, 14 }, maxLines = 1,
    alignment = "Left", pin = "TopLeft", at = { 8, -23 } },
  testers.switch("Switch", call("TestCell", "ToggleActive"), { pin = "TopRight", at = { -8, -6 } }),
  ui.well "Payload" { size = { CELL[1] - 16, 22 }, pin = "Bottom", at = { 0, 5 }, touch = true,
    SelectPopupButton { _currentSelectedLabel = ref("Value", Label) },
    ui.label "Value" { fontSize = 12, text = "payload", size = { CELL[1] - 28, 18 }, maxLines = 1 },
  },
}

return popups.popup "ABTestTesterPopup" { size = "Large", height = 400,
  ABTestTesterPopup { _cellPrefab = ref "TestCell", _scrollView = ref("Tests/Rows", typed "TScrollView.ScrollView"),
    _initializationInfo = ref "NotReady" },
  testers.title "A/B tests",
  testers.list("Tests", LIST, { pin = "Top", at = { 0, -52 } }),
  ui.label "NotReady" { text = "The A/B tests have not started yet.", size = { 240, 40 }, maxLines = 2,
    active = false },
  cell,
}
