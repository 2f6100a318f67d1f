-- The support page: four tabs of rows that support staff ask a player to copy and paste. The rows come from the
-- four cell templates below, which wait switched off; the list makes copies of them as it scrolls.
local WIDTH, HEIGHT = 300, 432
local LIST = { 268, 288 }
local CELL = { 264, 30 }
local TAB = { 62, 28 }
local RecyclingList = typed "TScrollView.ScrollView"

local function tab(index)
  local name = "Tab" .. index
  return ui.box(name) { size = TAB, at = { math.floor((index - 2.5) * (TAB[1] + 4)), 0 }, touch = true,
    Button { onClick = { call("SecretPopup", "DisplayList" .. index), call("Tabs", name .. "Tapped") } },
    ui.rounded "InactiveBG" { radius = 8, color = palette.boston, inset = 0 },
    ui.rounded "ActiveBG" { radius = 8, color = palette.white, inset = 0, active = false },
    ui.label "Label" { style = "light", fontSize = 13, text = ({ "App", "Services", "Player", "Device" })[index],
      size = { TAB[1] - 6, TAB[2] - 6 }, maxLines = 1 },
  }
end

local function tab_refs()
  local refs = {}
  for index = 1, 4 do
    local name = "Tab" .. index
    refs["_tab" .. index .. "ActiveBG"] = ref(name .. "/ActiveBG")
    refs["_tab" .. index .. "InactiveBG"] = ref(name .. "/InactiveBG")
    refs["_tab" .. index .. "Label"] = ref(name .. "/Label", Label)
  end
  return refs
end

-- A label and its value side by side, `width` wide from `x`; the label takes a little less than half.
local function pair(name, x, width)
  local label = math.floor(width * 0.45)
  return {
    ui.label(name .. "Info") { style = "note", fontSize = 11, text = "Label", size = { label, CELL[2] - 4 },
      maxLines = 2, balanced = true, pin = "Left", at = { x, 0 } },
    ui.label(name .. "Value") { fontSize = 11, text = "Value", size = { width - label - 4, CELL[2] - 4 },
      maxLines = 2, pin = "Left", at = { x + label + 2, 0 } },
  }
end

local info = ui.card "InfoCell" { size = CELL, active = false,
  SecretHelper { _secretInfo = ref("RowInfo", Label), _secretValue = ref("RowValue", Label) },
  pair("Row", 4, CELL[1] - 8),
}
local double = ui.card "DoubleInfoCell" { size = CELL, active = false,
  SecretHelper { _secretInfo = ref("LeftInfo", Label), _secretValue = ref("LeftValue", Label),
    _secretInfo2 = ref("RightInfo", Label), _secretValue2 = ref("RightValue", Label) },
  pair("Left", 4, CELL[1] // 2 - 6), pair("Right", CELL[1] // 2 + 2, CELL[1] // 2 - 6),
}
local subtitle = ui.box "SubtitleCell" { size = CELL, active = false,
  SecretHelper { _secretTitle = ref("Title", Label) },
  ui.label "Title" { style = "heading", fontSize = 15, text = "Section", size = { CELL[1] - 8, CELL[2] - 4 },
    maxLines = 1 },
}
local ending = ui.box "EndListCell" { size = { CELL[1], 12 }, active = false, SecretHelper {} }

return popups.popup "SecretPopup" { size = "Large", height = HEIGHT,
  SecretPopup { _popupTitle = ref("Title", Label), _copyButton = ref "Copy",
    _copyButtonLabel = ref("Copy/Face/Label", Label), _copyButtonLayout = ref("Buttons", HorizontalLayout),
    _copiedTextGO = ref "Copied", _copiedTextLabel = ref("Copied", Label),
    _secretCellPrefab = ref "InfoCell", _secretCellSubtitlePrefab = ref "SubtitleCell",
    _secretCellEndList = ref "EndListCell", _secretCellInfoDouble = ref "DoubleInfoCell",
    _scrollView = ref("Rows", RecyclingList) },
  ui.label "Title" { style = "heading", text = "Support", size = { 200, 26 }, maxLines = 1, pin = "Top",
    at = { 0, -14 } },
  ui.box "Tabs" { size = { WIDTH - 24, TAB[2] }, pin = "Top", at = { 0, -46 },
    SecretPopupTabHelper(tab_refs()),
    tab(1), tab(2), tab(3), tab(4),
  },
  -- The rows take no touches of their own: the well under them carries every drag.
  ui.well "List" { size = LIST, pin = "Top", at = { 0, -80 }, touch = true,
    ScrollGrip { pane = ref("List/Rows", ScrollPane) },
    object "Rows" { Panel { clips = true, clipSize = { LIST[1] - 4, LIST[2] - 6 }, depth = 22 },
      TUIScrollView { axes = "Vertical", staysIfContentFits = true },
      RecyclingList { _arrangement = "Vertical" },
    },
  },
  ui.box "Buttons" { size = { WIDTH - 40, 40 }, pin = "Bottom", at = { 0, 16 },
    HorizontalLayout { padding = 12 },
    testers.button "Copy" { text = "Copy", look = "primary", size = { 110, 38 },
      SecretPopupCopyButton { _secretPopUpScreen = ref("SecretPopup", SecretPopup) } } {
      edit(Button { onClick = { call("Copy", "OnClick") } }) },
    testers.button "Files" { text = "Files", look = "tertiary", size = { 110, 38 },
      on_click = call("SecretPopup", "CopyAppFileInformationToClipboard") },
  },
  ui.label "Copied" { style = "heading", fontSize = 17, text = "Copied!", size = { 110, 30 }, pin = "Bottom",
    at = { -61, 20 }, active = false },
  info, double, subtitle, ending,
}
