-- A list of options to tick, for the test and debug pages' pickers. Its body grows with the options, up to 400.
local WIDTH = 280
local ROW = { 220, 28 }
local RecyclingList = typed "TScrollView.ScrollView"

local toggle = ui.box "Toggle" { size = ROW, touch = true, active = false,
  ScrollListPopupCellHelper { Title = ref("Title", Label), OffIcon = ref "Off", OnIcon = ref "On" },
  ui.label "Title" { text = "Option", size = { ROW[1] - 40, ROW[2] }, maxLines = 1, alignment = "Left", pin = "Left",
    at = { 6, 0 } },
  ui.sprite "Off" { sprite = "well", color = palette.cloud, borderScale = 0.6, size = { 22, 22 }, pin = "Right",
    at = { -6, 0 } },
  ui.sprite "On" { sprite = "icon_character_selected", size = { 22, 22 }, pin = "Right", at = { -6, 0 } },
}
local space = ui.box "Space" { size = { ROW[1], 6 }, active = false }

-- The body is 60 high with no options; the list fills what is left of it under the close button.
return popups.popup "ScrollListSelectPopup" { height = 60,
  ScrollListSelectPopup { _scrollListTogglePrefab = ref "Toggle", _scrollListSpacePrefab = ref "Space",
    _popupBackground = ref("BGFill", Sprite), _scrollView = ref("Options", RecyclingList) },
  -- It takes touches, so that a drag that starts on a gap between options scrolls the list too.
  ui.box "Frame" { inset = { 14, 14, 14, 26 }, touch = true, ScrollGrip { pane = ref("Frame/Options", ScrollPane) },
    object "Options" { Panel { clips = true, clipSize = { WIDTH - 34, 360 }, depth = 22 },
      TUIScrollView { axes = "Vertical", staysIfContentFits = true },
      RecyclingList { _arrangement = "Vertical" },
    },
  },
  toggle, space,
}
