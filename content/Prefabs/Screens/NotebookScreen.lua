-- The paper behind every menu screen that hides the world: the pause screen, the game-over screen and the menus. A
-- sky-blue sheet ruled in squares, with a margin line down its left side. The squares are drawn at their own size and
-- hang from the top, so that they stay square on every screen; only the sheet's colour stretches.

local WIDTH, HEIGHT = 360, 720  -- Wider and taller than any phone's interface.
local SQUARE = 20
local MARGIN = 34

local function grid()
  local parts = {}
  for x = SQUARE, WIDTH - 1, SQUARE do
    parts[#parts + 1] = svg.rect { x = x - 0.5, y = 0, width = 1, height = HEIGHT, fill = palette.white }
  end
  for y = SQUARE, HEIGHT - 1, SQUARE do
    parts[#parts + 1] = svg.rect { x = 0, y = y - 0.5, width = WIDTH, height = 1, fill = palette.white }
  end
  return native.texture { svg = svg.document { WIDTH, HEIGHT, table.unpack(parts) } }
end

local sheet = ui.sprite "Background" { sprite = "solid", gradient = { palette.cloud, palette.sky }, inset = 0,
  ui.texture "Squares" { texture = grid(), size = { WIDTH, HEIGHT }, pin = "Top", at = { 0, 0 },
    color = palette.fade(palette.smurf, 0.35), depth = 1 },
  ui.sprite "Margin" { sprite = "solid", color = palette.fade(palette.coral, 0.45), size = { 2, 2 * HEIGHT },
    pin = "Left", at = { MARGIN, 0 }, depth = 2 },
}

-- Below the screens' own panels, which stand at depth 0 on the same camera.
return object "NotebookScreen" { layer = "2DGUI", Panel { depth = -1 },
  NotebookScreen { _background = ref("Background", Widget) },
  sheet,
}
