-- A conflict in which the cloud's save is the better one: a greeting by name, the cloud save's age and its two
-- strongest figures on a skyline, a "save found" tag, and one button that loads it. The link opens the full table.
local WIDTH, HEIGHT = 280, 380
local STAGE = { WIDTH - 36, 150 }
local SCREEN = "CloudSavePromotionPopup"

return popups.popup(SCREEN) { height = HEIGHT,
  CloudSavePromotionPopup { _cellPrefab = "Prefabs/Popups/Parts/CloudSaveProgressCell",
    _cellLayout = ref("Stage/Cells", VerticalLayout), _headline = ref("Headline", Label),
    _subline = ref("Subline", Label), _bannerTopLabel = ref("Stage/Banner/Top", Label),
    _bannerBottomLabel = ref("Stage/Banner/Bottom", Label), _subtext = ref("Subtext", Label),
    _buttonLabel = ref("Load/Face/Label", Label), _banner = ref("Stage/Banner", Sprite),
    _skyline = ref("Stage/Skyline", Sprite) },
  ui.label "Headline" { style = "heading", text = "Welcome Back!", size = { WIDTH - 80, 30 }, maxLines = 1,
    pin = "Top", at = { 0, -22 } },
  ui.label "Subline" { text = "Hi, Player! We found your progress in the cloud.", size = { WIDTH - 44, 40 },
    maxLines = 2, pin = "Top", at = { 0, -54 } },
  ui.box "Stage" { size = STAGE, at = { 0, 10 },
    ui.rounded "Skyline" { radius = 14, color = palette.white, gradient = { palette.royale, palette.smurf }, inset = 0 },
    ui.sprite "Cloud" { sprite = "ic_cloud", size = { 54, 54 }, pin = "TopLeft", at = { 8, -6 }, depth = 3 },
    ui.rounded "Banner" { radius = 8, color = palette.yolk, size = { 70, 36 }, pin = "TopRight", at = { 10, 12 },
      turn = { 0, 0, -10 }, depth = 4,
      ui.label "Top" { depth = 5, style = "heading", effect = "None", fontSize = 15, text = "Save", size = { 62, 17 }, maxLines = 1,
        pin = "Top", at = { 0, -2 } },
      ui.label "Bottom" { depth = 5, style = "heading", effect = "None", fontSize = 12, text = "found!", size = { 62, 14 },
        maxLines = 1, pin = "Bottom", at = { 0, 3 } },
    },
    ui.box "Cells" { size = { STAGE[1] - 20, 1 }, pin = "Top", at = { 0, -42 }, depth = 3,
      VerticalLayout { alignment = "Down", padding = 0 } },
  },
  ui.label "Subtext" { style = "text", fontSize = 14, text = "[u]Show details", markup = true, size = { 180, 22 },
    maxLines = 1, pin = "Bottom", at = { 0, 76 }, touch = true,
    Button { onClick = { call(SCREEN, "MoreInformationClicked") } } },
  ui.button "Load" { look = "primary", text = "Load progress", size = { 180, 46 }, pin = "Bottom", at = { 0, 22 },
    on_click = call(SCREEN, "ButtonClicked") },
}
