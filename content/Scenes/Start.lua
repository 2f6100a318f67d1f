-- The first scene: everything else is started by its components. The keeper starts the game's services; the loading
-- screen waits for them, adds the game scene and then takes itself away.
local BAR_WIDTH, BAR_HEIGHT = 240, 22

-- The city's blocks, left to right: width, height and colour. Every one has a roof and windows.
local NEAR_CITY = {
  { 46, 118, palette.coral }, { 58, 86, palette.sand }, { 40, 146, palette.smurf }, { 54, 102, palette.grape },
  { 44, 128, palette.peach }, { 60, 92, palette.lavender },
}
local FAR_CITY = {
  { 52, 150, palette.pigeon }, { 40, 112, palette.sky }, { 62, 178, palette.pigeon }, { 46, 132, palette.sky },
  { 56, 164, palette.pigeon }, { 44, 120, palette.sky },
}
local WINDOW, WINDOW_STEP = { 7, 9 }, { 13, 17 }

-- A block with a darker roofline and rows of windows, the top floor's left dark.
local function block(name, x, base, width, height, color, alpha, depth)
  local parts = {
    ui.sprite(name) { sprite = "solid", color = palette.fade(color, alpha), size = { width, height }, pin = "Bottom",
      at = { x, base }, depth = depth },
    ui.sprite(name .. "Roof") { sprite = "solid", color = palette.fade(palette.darker(color, 0.25), alpha),
      size = { width + 4, 6 }, pin = "Bottom", at = { x, base + height }, depth = depth },
  }
  local columns = math.floor((width - 8) / WINDOW_STEP[1])
  local rows = math.floor((height - 14) / WINDOW_STEP[2])
  local left = x - (columns - 1) * WINDOW_STEP[1] / 2
  for row = 1, rows do
    for column = 1, columns do
      local lit = (row + column * 2) % 5 ~= 0
      parts[#parts + 1] = ui.rounded(("%sWindow%d_%d"):format(name, row, column)) {
        radius = 2, size = WINDOW, pin = "Bottom", depth = depth,
        color = palette.fade(lit and palette.cream or palette.darker(color, 0.35), alpha),
        at = { left + (column - 1) * WINDOW_STEP[1], base + height - 8 - row * WINDOW_STEP[2] },
      }
    end
  end
  return parts
end

-- A row of blocks across the whole width, standing on `base`.
local function skyline(name, blocks, base, alpha)
  local total = 0
  for _, entry in ipairs(blocks) do
    total = total + entry[1]
  end
  local parts, x = {}, -total / 2
  local depth = alpha < 1 and 2 or 4
  for index, entry in ipairs(blocks) do
    local width, height, color = entry[1], entry[2], entry[3]
    parts[#parts + 1] = block(name .. index, math.floor(x + width / 2), base, width, height, color, alpha, depth)
    x = x + width
  end
  return ui.box(name) { inset = 0, parts }
end

local function cloud(name, at, size)
  local puff = function(part, dx, dy, diameter)
    return ui.sprite(name .. part) { sprite = "disc", color = palette.white,
      size = { math.floor(diameter * size), math.floor(diameter * size) }, pin = "Top",
      at = { math.floor(at[1] + dx * size), math.floor(at[2] + dy * size) },
      depth = 1 }
  end
  return { puff("Left", -26, -6, 38), puff("Middle", 0, 6, 52), puff("Right", 28, -4, 40) }
end

-- Sleepers under the rail, every 16 units.
local function sleepers()
  local parts = {}
  for index = 0, 20 do
    parts[#parts + 1] = ui.sprite("Sleeper" .. index) { sprite = "solid", color = palette.bark, size = { 8, 4 },
      pin = "Bottom", at = { -160 + index * 16, 57 }, depth = 8 }
  end
  return parts
end

return scene {
  -- Clears the screen to the sky's blue under everything, and draws nothing itself.
  object "Sky" { Camera { depth = -100, layerMask = 0, clears = "Color", backgroundColor = { 0.45, 0.76, 0.98, 1 } } },
  -- Starts every service of the game, and looks after pause, resume and quit.
  object "HouseKeeper" { HouseKeeper {} },

  ui.root "LoadingScreen" {
    layer = "LoadScreenLayer", camera = { depth = 20 },
    LoadLevelCtrl {
      _titleTipLabel = ref "TipTitle", _tipLabel = ref "Tip", _userNameLabel = ref "UserName",
      _loadingLabel = ref "Loading", _slider = ref "Bar", _splashObject = ref "Splash", _background = ref "Splash",
      _uiRoot = ref(".", WidgetRoot),
    },

    -- A morning sky over the city's rooftops, which the game's own sky takes over from.
    ui.sprite "Splash" {
      sprite = "solid", gradient = { palette.smurf, palette.cloud }, inset = 0, depth = 0,
      ui.sprite "Halo" { sprite = "disc", color = palette.fade(palette.glow, 0.35), size = { 230, 230 }, pin = "Top",
        at = { 90, -10 }, depth = 1 },
      ui.sprite "Sun" { sprite = "disc", color = palette.fade(palette.glow, 0.9), size = { 140, 140 }, pin = "Top",
        at = { 90, -55 }, depth = 1 },
      cloud("HighCloud", { -95, -150 }, 1),
      cloud("LowCloud", { 118, -160 }, 0.6),
      skyline("FarCity", FAR_CITY, 92, 0.55),
      skyline("NearCity", NEAR_CITY, 56, 1),
      -- The line that the runners take, on its embankment along the foot of the city.
      ui.sprite "Embankment" { sprite = "solid", color = palette.oxford, size = { 320, 58 }, pin = "Bottom",
        at = { 0, 0 }, depth = 8 },
      ui.sprite "Ballast" { sprite = "solid", color = palette.storm, size = { 320, 10 }, pin = "Bottom",
        at = { 0, 52 }, depth = 8 },
      ui.sprite "Rail" { sprite = "solid", color = palette.chrome, size = { 320, 3 }, pin = "Bottom",
        at = { 0, 60 }, depth = 9 },
      sleepers(),
    },

    -- The game's name, over the sky.
    -- Small enough to clear the tip on a screen as short as a tablet's.
    ui.sprite "Logo" { sprite = "logo", size = { 250, 118 }, pin = "Top", at = { 0, -16 }, depth = 10 },

    -- The tip, on a card in the middle of the screen.
    ui.card "TipCard" {
      size = { 280, 150 }, at = { 0, -6 }, depth = 10,
      ui.label "TipTitle" { style = "heading", size = { 240, 26 }, pin = "Top", at = { 0, -14 }, depth = 11 },
      ui.label "Tip" { style = "text", size = { 248, 70 }, at = { 0, -4 }, alignment = "Centre", maxLines = 4,
        depth = 11 },
      ui.label "UserName" { style = "note", size = { 240, 18 }, pin = "Bottom", at = { 0, 14 }, depth = 11 },
    },

    -- The progress bar, and what it is doing, near the bottom.
    ui.label "Loading" { style = "number", pin = "Bottom", at = { 0, 78 }, depth = 10 },
    ui.sprite "Bar" {
      sprite = "well", borderScale = 0.6, size = { BAR_WIDTH, BAR_HEIGHT }, pin = "Bottom", at = { 0, 44 },
      depth = 10,
      Slider { value = 0, foreground = ref "Fill" },
      ui.sprite "Fill" { sprite = "bar", inset = 3, depth = 11 },
      ui.rounded "Rim" { radius = 10, color = palette.midnight, inset = -2, depth = 9 },
    },
  },
}
