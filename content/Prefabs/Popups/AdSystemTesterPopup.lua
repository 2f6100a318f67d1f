-- Every ad cache slot with the providers of its waterfall under it, each with a button that loads an ad and one that
-- shows it. The popup makes the rows from the two templates at the bottom, which wait switched off.
local LIST = { 272, 330 }
local SLOT = { 262, 44 }
local PROVIDER = { 246, 40 }

local function buttons(cell, width)
  return {
    testers.button "Cache" { text = "Cache", look = "tertiary", size = { 54, 28 }, pin = "Right", at = { -62, 0 },
      on_click = call(cell, "Cache") },
    testers.button "Show" { text = "Show", look = "primary", size = { 54, 28 }, pin = "Right", at = { -4, 0 },
      on_click = call(cell, "Show") },
    ui.label "Status" { fontSize = 11, markup = true, text = "slot", size = { width - 150, 36 }, maxLines = 2,
      pin = "Left", at = { 26, 0 } },
  }
end

local slot = ui.card "SlotCell" { size = SLOT, active = false,
  AdCacheSlotTesterCell { _statusLabel = ref("Status", Label), _successIcon = ref "Ready" },
  ui.sprite "Ready" { sprite = "sign_check", color = palette.grass, size = { 18, 18 }, pin = "Left", at = { 5, 0 } },
  buttons("SlotCell", SLOT[1]),
}

local provider = ui.well "ProviderCell" { size = PROVIDER, active = false,
  AdProviderTesterCell { _providerName = ref("Status", Label), _cachedIcon = ref "Cached",
    _cachingIcon = ref "Caching", _noFillIcon = ref "NoFill" },
  ui.sprite "Cached" { sprite = "sign_check", color = palette.grass, size = { 16, 16 }, pin = "Left", at = { 6, 0 } },
  ui.sprite "Caching" { sprite = "sign_down", color = palette.boston, size = { 16, 16 }, pin = "Left",
    at = { 6, 0 } },
  ui.sprite "NoFill" { sprite = "sign_cross", color = palette.ruby, size = { 14, 14 }, pin = "Left", at = { 7, 0 } },
  buttons("ProviderCell", PROVIDER[1]),
}

return popups.popup "AdSystemTesterPopup" { size = "Large", height = 420,
  AdSystemTesterPopup { _adCacheSlotCellPrefab = ref "SlotCell", _adProviderCellPrefab = ref "ProviderCell",
    _cellParent = ref "Cells", _cellParentTable = ref("Cells", TableLayout) },
  testers.title "Ad system tester",
  ui.well "List" { size = LIST, pin = "Top", at = { 0, -52 }, touch = true,
    ScrollGrip { pane = ref("List/View", ScrollPane) },
    object "View" { Panel { clips = true, clipSize = { LIST[1] - 4, LIST[2] - 6 }, depth = 22 },
      ScrollPane { axes = "Vertical" },
      ui.box "Cells" { size = { SLOT[1], 1 }, at = { -SLOT[1] / 2, LIST[2] / 2 - 6 },
        TableLayout { _verticalPadding = 4 } },
    },
  },
  slot, provider,
}
