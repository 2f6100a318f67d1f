-- Where the cloud save stands: the player's name, a scene whose colours tell saved, error or conflict, the status
-- with its mark, the "synced" banner with the age of the last sync, the one button that mends an error or a conflict
-- (with a spinner while it signs in), and the disconnect link. The code hides the close button while it signs in.
-- As tall as the settings, which it opens over and which stay in view behind it: a frame or a cross of those that
-- showed beside it would read as a second one round it.
local WIDTH, HEIGHT = 280, 432
local STAGE = { WIDTH - 36, 186 }
local SCREEN = "CloudSaveStatusPopup"

return popups.popup(SCREEN) { height = HEIGHT, close = false,
  CloudSaveStatusPopup { _headline = ref("Headline", Label), _subline = ref("Subline", Label),
    _bannerTopLabel = ref("Stage/Banner/Top", Label), _bannerBottomLabel = ref("Stage/Banner/Bottom", Label),
    _disconnectLabel = ref("Lower/Link/Disconnect", Label), _statusLabel = ref("Lower/Status/Label", Label),
    _buttonLabel = ref("Lower/Action/Face/Label", Label), _banner = ref("Stage/Banner", Sprite),
    _statusSprite = ref("Lower/Status/Mark", Sprite), _background = ref("Stage/Background", Sprite),
    _spinner = ref("Lower/Action/Spinner", Sprite), _skyline = ref("Stage/Skyline", Sprite), _rays = ref "Stage/Rays",
    _button = ref "Lower/Action", _closeButton = ref "Cross", _buttonOverlay = ref("Lower/Action", UIButtonOverlayOff) },
  popups.cross("Cross", call(SCREEN, "ClosePopup")),
  ui.label "Headline" { style = "heading", text = "Cloud Save", size = { WIDTH - 80, 30 }, maxLines = 1, pin = "Top",
    at = { 0, -22 } },
  ui.label "Subline" { text = "Player", size = { WIDTH - 60, 20 }, maxLines = 1, pin = "Top", at = { 0, -54 } },
  ui.box "Stage" { size = STAGE, pin = "Top", at = { 0, -80 },
    ui.rounded "Background" { radius = 14, color = palette.spring, inset = 0 },
    ui.sprite "Rays" { sprite = "glow", color = palette.fade(palette.white, 0.6), size = { 150, 150 }, depth = 1 },
    ui.sprite "Skyline" { sprite = "popup_skyline", color = palette.christi, size = { STAGE[1], 36 }, pin = "Bottom",
      at = { 0, 0 }, depth = 2 },
    ui.sprite "Cloud" { sprite = "ic_cloud", size = { 76, 76 }, at = { 0, 6 }, depth = 3 },
    ui.rounded "Banner" { radius = 8, color = palette.grass, size = { 86, 36 }, pin = "TopRight", at = { 10, 10 },
      turn = { 0, 0, -10 }, depth = 4,
      ui.label "Top" { depth = 5, style = "number", fontSize = 14, text = "Synced", size = { 78, 16 }, maxLines = 1, pin = "Top",
        at = { 0, -2 } },
      ui.label "Bottom" { depth = 5, style = "number", fontSize = 11, text = "1 min ago", size = { 78, 14 }, maxLines = 1,
        pin = "Bottom", at = { 0, 3 } },
    },
  },
  -- Under the scene the status, the button (hidden while saved) and the disconnect link stand in one column, centred
  -- in the room left, so that the paper round them stays even whether the button shows or not.
  ui.box "Lower" { size = { WIDTH - 36, HEIGHT - 266 }, pin = "Top", at = { 0, -266 },
    VerticalLayout { padding = 24, mode = "OnUpdate" },
    ui.box "Status" { size = { 1, 26 }, HorizontalLayout { padding = 6, mode = "OnUpdate" },
      ui.sprite "Mark" { sprite = "ic_check", size = { 20, 20 } },
      ui.label "Label" { style = "heading", fontSize = 17, effect = "Outline", text = "Your progress is saved",
        maxLines = 1 },
    },
    popups.switchable_button("Action", { text = "Sign in", size = { 180, 46 },
      on_click = call(SCREEN, "ButtonClicked") }) {
      ui.sprite "Spinner" { sprite = "spinner", size = { 26, 26 }, depth = 6, active = false },
    },
    -- The link hides while a sign-in runs; its spot keeps the column above it still.
    ui.box "Link" { size = { 140, 20 },
      ui.label "Disconnect" { style = "text", fontSize = 13, text = "[u]Disconnect", markup = true, size = { 140, 20 },
        maxLines = 1, touch = true, Button { onClick = { call(SCREEN, "DisconnectClicked") } } },
    },
  },
}
