-- The cloud save while it is off: what it is for, in two lines beside a glowing cloud over a town, and the button
-- that switches it on, with a spinner while it signs in. The code hides the close button meanwhile.
-- As tall as the settings, which it opens over and which stay in view behind it.
local WIDTH, HEIGHT = 280, 432
local SCREEN = "CloudSaveDisabledStatusPopup"

return popups.popup(SCREEN) { height = HEIGHT, close = false,
  CloudSaveDisabledStatusPopup { _headline = ref("Headline", Label), _message1 = ref("Body/Messages/First", Label),
    _message2 = ref("Body/Messages/Second", Label), _buttonLabel = ref("TurnOn/Face/Label", Label),
    _background = ref("BGFill/Background", Sprite), _spinner = ref("TurnOn/Spinner", Sprite),
    _glow = ref("Body/Picture/Glow", Sprite), _skyline = ref("BGFill/Background/Skyline", Sprite),
    _horizontalLayout = ref("Body", HorizontalLayout), _verticalLayout = ref("Body/Messages", VerticalLayout),
    _buttonOverlay = ref("TurnOn", UIButtonOverlayOff), _closeButton = ref "Cross" },
  popups.cross("Cross", call(SCREEN, "ClosePopup")),
  ui.label "Headline" { style = "heading", text = "Cloud Save Is Off", size = { WIDTH - 80, 30 }, maxLines = 1,
    pin = "Top", at = { 0, -22 } },
  -- The panel, the button and the paper round them share the height evenly: about 45 units between the heading,
  -- the panel and the button, and as much sky above the two lines as between them and the town along its foot.
  ui.rounded "Background" { radius = 14, color = palette.sky, size = { WIDTH - 36, 210 }, pin = "Top", at = { 0, -97 },
    ui.sprite "Skyline" { sprite = "popup_skyline", color = palette.push, size = { WIDTH - 36, 40 }, pin = "Bottom",
      at = { 0, 0 } },
  },
  ui.box "Body" { size = { 1, 130 }, pin = "Top", at = { 0, -117 }, HorizontalLayout { padding = 8 },
    ui.box "Picture" { size = { 70, 70 },
      ui.sprite "Glow" { sprite = "glow", color = palette.sun, size = { 90, 90 } },
      ui.sprite "Cloud" { sprite = "ic_cloud", size = { 60, 60 }, depth = 3 },
    },
    ui.box "Messages" { size = { 150, 1 }, VerticalLayout { padding = 8 },
      ui.label "First" { text = "+ Keep your progress safe", size = { 150, 40 }, maxLines = 2, balanced = true,
        alignment = "Left" },
      ui.label "Second" { text = "+ Play on all your Android devices", size = { 150, 40 }, maxLines = 2,
        balanced = true, alignment = "Left" },
    },
  },
  popups.switchable_button("TurnOn", { text = "Turn on", size = { 180, 46 }, pin = "Bottom", at = { 0, 34 },
    on_click = call(SCREEN, "ButtonClicked") }) {
    ui.sprite "Spinner" { sprite = "spinner", size = { 26, 26 }, depth = 6, active = false },
  },
}
