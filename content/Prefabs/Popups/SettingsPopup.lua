-- The options: a title, a scrolling column of rows that the popup makes from the row template at its start, and the
-- version and a short support address under it. The templates wait switched off at the bottom.
local WIDTH, HEIGHT = 280, 432
local ROW = { 236, 52 }
local LIST = { WIDTH - 24, HEIGHT - 112 }
local ICON_X = 26

-- A row: icon, title and description, the off marker on the icon, a sticker, and the grey cover while it can't be used.
local function row_body(name, component)
  return ui.box(name) { size = ROW, touch = true, active = false,
    component,
    ui.card "Card" { color = palette.white, inset = 0 },
    ui.sprite "Icon" { sprite = "icon_support", size = { 30, 30 }, pin = "Left", at = { ICON_X - 15, 1 },
      ui.sprite "Off" { sprite = "icon_option_off", size = { 16, 16 }, at = { 11, -10 }, active = false } },
    ui.box "Texts" { size = { ROW[1] - 70, ROW[2] - 8 }, pin = "Left", at = { 52, 1 },
      ui.label "Title" { style = "heading", fontSize = 16, effect = "None", text = "Title", size = { ROW[1] - 70, 22 },
        maxLines = 1, alignment = "Left", pin = "Top", at = { 0, 0 } },
      ui.label "Description" { style = "note", text = "Description", size = { ROW[1] - 70, 18 }, maxLines = 1,
        alignment = "Left", pin = "Bottom", at = { 0, 2 } },
    },
  }
end

local row = row_body("SettingsRow",
  SettingsButton { _icon = ref("Icon", Sprite), _offIndicatorIcon = ref("Off", Sprite), _title = ref("Title", Label),
    _description = ref("Description", Label), _breadcrumb = ref("Sticker", Breadcrumb),
    _disableOverlay = ref("Cover", Sprite), _buttonCollider = ref("SettingsRow", BoxCollider) })
row {
  Button { onClick = { call("SettingsRow", "OnClick") } },
  ui.box "Sticker" { size = { 20, 20 }, pin = "Right", at = { -8, 0 },
    Breadcrumb { _normalBackground = ref("Bubble", Sprite), _exclamationMark = ref("Mark", Sprite),
      _number = ref("Number", Label) },
    ui.sprite "Bubble" { sprite = "disc", color = palette.ruby, size = { 20, 20 } },
    ui.sprite "Mark" { sprite = "sign_exclamation", size = { 7, 12 } },
    ui.label "Number" { style = "number", text = "", fontSize = 12 },
  },
  ui.rounded "Cover" { radius = 10, color = palette.fade(palette.slate, 0.55), inset = 0, active = false },
}

-- The log-in row shows a spinner in place of its icon while it waits.
local login = ui.box "FacebookLoginRow" { size = ROW, touch = true, active = false,
  SettingsLogInFacebookButton { _title = ref("Title", Label), _description = ref("Description", Label),
    _fbIcon = ref("Icon", Sprite), _spinner = ref("Spinner", Sprite), _overlay = ref "Light",
    _fill = ref("Fill", Sprite) },
  Button { onClick = { call("FacebookLoginRow", "OnClick") } },
  ui.sprite "Fill" { sprite = "button", color = palette.boston, inset = 0 },
  ui.sprite "Light" { sprite = "button_light", color = palette.smurf, inset = 0 },
  ui.sprite "Icon" { sprite = "settings_facebook_icon", size = { 30, 30 }, pin = "Left", at = { ICON_X - 15, 2 } },
  ui.sprite "Spinner" { sprite = "spinner", size = { 24, 24 }, pin = "Left", at = { ICON_X - 12, 2 }, active = false },
  ui.box "Texts" { size = { ROW[1] - 70, ROW[2] - 8 }, pin = "Left", at = { 52, 2 },
    -- The row's own blue and the texts' blues are fixed; a white rim keeps the dark title readable on the fill and a
    -- dark one the light description.
    ui.label "Title" { style = "button", fontSize = 16, text = "Facebook", size = { ROW[1] - 70, 22 }, maxLines = 1,
      alignment = "Left", pin = "Top", at = { 0, 0 }, effect = "Outline", effectColor = palette.white,
      effectDistance = { 1.5, 2 } },
    ui.label "Description" { style = "light", fontSize = 12, text = "Log in", size = { ROW[1] - 70, 18 }, maxLines = 1,
      alignment = "Left", pin = "Bottom", at = { 0, 2 }, effect = "Outline", effectColor = palette.midnight,
      effectDistance = { 1.2, 1.5 } },
  },
}

local divider = ui.rounded "Divider" { radius = 1, color = palette.push, size = { ROW[1] - 20, 2 }, active = false }

return popups.popup "SettingsPopup" { height = HEIGHT,
  SettingsPopup { _fill = ref("BGFill", Sprite), _outline = ref("BGOutline", Sprite), _layout = ref("Column", VerticalLayout),
    _titleLabel = ref("Title", Label), _version = ref("Version", Label), _contactInfo = ref("Contact", Label),
    _scrollView = ref("List", ScrollPane), _panel = ref("List", Panel), _settingsButtonPrefab = ref "SettingsRow",
    _facebookLoginButtonPrefab = ref "FacebookLoginRow", _settingsDividerPrefab = ref "Divider", _debugButton = ref "DebugButton" },
  ui.label "Title" { style = "heading", text = "Settings", size = { WIDTH - 80, 30 }, maxLines = 1, pin = "Top",
    at = { 0, -22 } },
  -- It takes touches, so that a drag that starts between rows or below the last one scrolls the list.
  ui.well "Well" { size = LIST, pin = "Top", at = { 0, -60 }, touch = true,
    ScrollGrip { pane = ref("List", ScrollPane) },
    object "List" { Panel { clips = true, clipSize = { LIST[1] - 6, LIST[2] - 8 }, depth = 22 },
      ScrollPane { axes = "Vertical", staysIfContentFits = true },
      object "Column" { at = { 0, LIST[2] / 2 - 6 },
        VerticalLayout { alignment = "Down", padding = 6, mode = "OnEnable" } },
    },
  },
  ui.label "Version" { style = "note", text = "v1.0.0", size = { 100, 16 }, alignment = "Left", pin = "BottomLeft",
    at = { 20, 24 } },
  ui.label "Contact" { style = "note", text = "zemlin.example/help", size = { 150, 16 }, alignment = "Right",
    pin = "BottomRight", at = { -20, 24 } },
  -- Only a debug build keeps it.
  ui.button "DebugButton" { look = "special", text = "DEBUG", size = { 70, 28 }, pin = "TopLeft", at = { 12, -12 },
    UIButtonChangeScreen { screenChangeType = "PushPopup", _popupName = "DebugSettingsPopup" },
  },
  row, login, divider,
}
