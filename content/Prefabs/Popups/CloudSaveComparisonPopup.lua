-- The choice between two saves: the device's and the cloud's, side by side, each with its age, the first two figures
-- in which they differ and a button that keeps it. The link under them opens the table of every figure.
-- As tall as the status, which it opens over and which stays in view behind it.
local WIDTH, HEIGHT = 300, 432
local SCREEN = "CloudSaveComparisonPopup"

return popups.popup(SCREEN) { size = "Large", height = HEIGHT,
  CloudSaveComparisonPopup { _headline = ref("Headline", Label), _subline = ref("Subline", Label),
    _subtext = ref("Subtext", Label), _conflictPrefab = "Prefabs/Popups/Parts/CloudSaveConflictBlock",
    _conflictLayout = ref("Blocks", HorizontalLayout) },
  ui.label "Headline" { style = "heading", text = "Choose a Save", size = { WIDTH - 80, 30 }, maxLines = 1,
    pin = "Top", at = { 0, -22 } },
  ui.label "Subline" { text = "This device and the cloud have different progress.", size = { WIDTH - 40, 40 },
    maxLines = 2, pin = "Top", at = { 0, -54 } },
  ui.box "Blocks" { size = { WIDTH - 24, 236 }, at = { 0, -22 }, HorizontalLayout { padding = 10 } },
  ui.label "Subtext" { style = "text", fontSize = 14, text = "[u]Show details", markup = true, size = { 180, 22 },
    maxLines = 1, pin = "Bottom", at = { 0, 18 }, touch = true,
    Button { onClick = { call(SCREEN, "MoreInformationClicked") } } },
}
