-- The progress is safe in the cloud: over a night-blue skyline a headline, a cloud that pops up with a check mark,
-- and a line under them, which the popup animates in turn. The skyline stands there from the first frame, so that the
-- panel shows a town under its sky while the rest comes in. A touch anywhere closes it, as the hint under it says; it has no close button.
local WIDTH, HEIGHT = 280, 300
local SCREEN = "CloudSaveCelebrationPopup"
local BAND = 70
local HINT_BELOW = 42  -- units from the body's foot down to the hint's, clear of the body's drop
-- The body stands this much above the screen's middle, so that it and the hint under it are centred together. On a
-- screen as wide as a tablet's the hint then stays clear of the menu buttons at the foot, as the other celebrations
-- keep theirs clear of everything.
local PILL_BELOW = 6  -- units of the hint's dark pill under its letters
local LIFT = (HINT_BELOW + PILL_BELOW) // 2

-- The roofs that rise over the skyline's band, which holds the line: each one's left edge from the band's left, its
-- width, and how far it rises. Those in the middle stay low, under the cloud.
local ROOFS = {
  { 8, 24, 20 }, { 34, 18, 34 }, { 54, 28, 14 }, { 84, 20, 24 }, { 106, 44, 8 }, { 152, 22, 26 }, { 176, 28, 14 },
  { 206, 16, 36 }, { 224, 24, 22 },
}
local WINDOW, WINDOW_STEP = 4, 8
local ROOF_OVERLAP = 4  -- into the band, so that roofs and band are one shape

local function roof(index, left, width, rise)
  local windows = {}
  for row = 1, (rise - 4) // WINDOW_STEP do
    for column = 1, (width - 4) // WINDOW_STEP do
      -- Every third window is lit; the others show the sky.
      local lit = (index + row + column) % 3 == 0
      windows[#windows + 1] = ui.sprite("Window" .. row .. "x" .. column) { sprite = "solid",
        color = lit and palette.sun or palette.smurf, size = { WINDOW, WINDOW }, pin = "TopLeft",
        at = { column * WINDOW_STEP - 2, 4 - row * WINDOW_STEP }, depth = 2 }
    end
  end
  return ui.rounded("Roof" .. index) { radius = 3, color = palette.royale, size = { width, rise + ROOF_OVERLAP },
    pin = "BottomLeft", at = { left, BAND - ROOF_OVERLAP }, depth = 1, windows }
end

local roofs = {}
for index, shape in ipairs(ROOFS) do
  roofs[#roofs + 1] = roof(index, table.unpack(shape))
end

return popups.popup(SCREEN) { height = HEIGHT, close = false, color = palette.smurf,
  CloudSaveCelebrationPopup { _headline = ref("Headline", Label), _subline = ref("Subline", Label),
    _skyline = ref("Skyline", Sprite), _cloud = ref("Cloud", Sprite), _checkmark = ref("Cloud/Check", Sprite) },
  ui.rounded "Skyline" { radius = 12, color = palette.royale, size = { WIDTH - 24, BAND }, pin = "Bottom", at = { 0, 12 },
    roofs },
  ui.label "Headline" { style = "title", text = "Safe and Sound!", size = { WIDTH - 40, 36 }, maxLines = 1, pin = "Top",
    at = { 0, -26 } },
  ui.sprite "Cloud" { sprite = "ic_cloud", size = { 110, 110 }, at = { 0, 12 }, depth = 3,
    ui.sprite "Check" { sprite = "ic_check", size = { 44, 44 }, pin = "BottomRight", at = { 4, 6 }, depth = 4 },
  },
  ui.label "Subline" { style = "light", text = "Your progress is now saved in the cloud.", size = { WIDTH - 60, 44 },
    maxLines = 2, balanced = true, pin = "Bottom", at = { 0, 22 }, depth = 3 },
  -- Under the body, on the dimmed screen: how to go on, as the other celebrations say it, white on a dark pill.
  ui.label "Hint" { style = "title", effect = "None", fontSize = 22, text = "", color = palette.white, maxLines = 1,
    pin = "Bottom", at = { 0, -HINT_BELOW },
    LocalizationTitleHelper { _title = ref("Hint", Label), _titleStringId = "CELEBRATION_POPUP_CONTINUE" },
    ui.rounded "Back" { radius = 16, color = palette.midnight, inset = { -16, -PILL_BELOW, -16, -4 }, depth = -1 },
  },
  ui.box "Touch" { inset = 0, touch = true, depth = 6, Button { onClick = { call(SCREEN, "PopupClicked") } } },
} {
  -- The dimmed screen around the body goes on too, as the hint says.
  edit "Background" { Button { onClick = { call(SCREEN, "PopupClicked") } } },
  edit "BGFill" { at = { 0, LIFT } },
}
