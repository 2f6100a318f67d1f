-- The country whose tournament the player runs in: the current one with its flag over a list of every country, each
-- with a mark for the chosen country and for the one whose tournament runs now.
local WIDTH, HEIGHT = 280, 440
local CELL = { 220, 40 }
local LIST = { WIDTH - 40, 7 * CELL[2] + 8 }
local RecyclingList = typed "TScrollView.ScrollView"

local cell = ui.box "CountryCell" { size = CELL, touch = true, active = false,
  CountryCellController { countryName = ref("Name", Label), countryFlag = ref("Flag", Sprite),
    statusSprite = ref("Status", Sprite) },
  ui.rounded "Line" { radius = 1, color = palette.fade(palette.push, 0.35), size = { CELL[1] - 10, 2 }, pin = "Bottom",
    at = { 0, 0 } },
  ui.sprite "Flag" { sprite = "Denmark", size = { 28, 20 }, pin = "Left", at = { 8, 1 } },
  ui.label "Name" { style = "heading", fontSize = 16, effect = "None", text = "Denmark", size = { CELL[1] - 80, 30 },
    maxLines = 1, alignment = "Left", pin = "Left", at = { 44, 1 } },
  ui.sprite "Status" { sprite = "icon_character_selected", size = { 24, 24 }, pin = "Right", at = { -10, 1 } },
}

return popups.popup "CountryPopup" { height = HEIGHT,
  CountryPopup { _countryCell = ref "CountryCell", _countryListView = ref("Countries", RecyclingList),
    _popupTitle = ref("Title", Label), _currentCountryFlag = ref("Current/Flag", Sprite),
    _currentCountryName = ref("Current/Name", Label), _infoText = ref("Info", Label),
    _currentCountryLayout = ref("Current", HorizontalLayout) },
  ui.label "Title" { style = "heading", text = "Country", size = { WIDTH - 80, 30 }, maxLines = 1, pin = "Top",
    at = { 0, -22 } },
  ui.box "Current" { size = { WIDTH - 60, 24 }, pin = "Top", at = { 0, -54 }, HorizontalLayout { padding = 8 },
    ui.sprite "Flag" { sprite = "Denmark", size = { 28, 20 } },
    ui.label "Name" { style = "heading", fontSize = 16, text = "DENMARK", maxLines = 1 },
  },
  ui.label "Info" { style = "text", fontSize = 13, text = "", size = { WIDTH - 50, 36 }, maxLines = 2, balanced = true,
    pin = "Top", at = { 0, -80 } },
  ui.well "Well" { size = LIST, pin = "Top", at = { 0, -122 },
    object "Countries" { Panel { clips = true, clipSize = { LIST[1] - 6, LIST[2] - 6 }, depth = 22 },
      TUIScrollView { axes = "Vertical", staysIfContentFits = true },
      RecyclingList { _arrangement = "Vertical" },
    },
  },
  cell,
}
