-- The languages that the game speaks, each in its own words, with a tick for the current one. The list always has
-- room for seven; the cells past the offered languages stay empty. It is as tall as the settings, which it opens over
-- and which stay in view behind it.
local WIDTH, HEIGHT = 280, 432
local CELL = { 220, 40 }
local LIST = { WIDTH - 40, 7 * CELL[2] + 8 }
local RecyclingList = typed "TScrollView.ScrollView"

local cell = ui.box "LanguageCell" { size = CELL, touch = true, active = false,
  LanguageCellController { _languageLabel = ref("Name", Label), _statusSprite = ref("Tick", Sprite) },
  ui.rounded "Line" { radius = 1, color = palette.fade(palette.push, 0.35), size = { CELL[1] - 10, 2 }, pin = "Bottom",
    at = { 0, 0 } },
  ui.label "Name" { style = "heading", fontSize = 17, effect = "None", text = "English", size = { CELL[1] - 50, 30 },
    maxLines = 1, alignment = "Left", pin = "Left", at = { 10, 1 } },
  ui.sprite "Tick" { sprite = "icon_character_selected", size = { 24, 24 }, pin = "Right", at = { -10, 1 } },
}

return popups.popup "LanguageSelectionPopup" { height = HEIGHT,
  LanguageSelectionPopup { _languageCell = ref "LanguageCell", _languageListView = ref("Languages", RecyclingList),
    _popupSubtitle = ref("Subtitle", Label), _popupTitle = ref("Title", Label) },
  ui.label "Title" { style = "heading", text = "Language", size = { WIDTH - 80, 30 }, maxLines = 1, pin = "Top",
    at = { 0, -22 } },
  ui.label "Subtitle" { text = "English", size = { WIDTH - 60, 20 }, maxLines = 1, pin = "Top", at = { 0, -52 } },
  -- It takes touches, so that a drag that starts below the last language scrolls the list too.
  ui.well "Well" { size = LIST, pin = "Top", at = { 0, -96 }, touch = true,
    ScrollGrip { pane = ref("Languages", ScrollPane) },
    object "Languages" { Panel { clips = true, clipSize = { LIST[1] - 6, LIST[2] - 6 }, depth = 22 },
      TUIScrollView { axes = "Vertical", staysIfContentFits = true },
      RecyclingList { _arrangement = "Vertical" },
    },
  },
  cell,
}
