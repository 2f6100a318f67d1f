-- The coin magnet in the runner's right hand: a red horseshoe with silver poles, held by its bend with the poles
-- ahead, so that it reads from behind.

local ARC = {}
for step = 0, 8 do
  local angle = math.pi * step / 8
  table.insert(ARC, { 0.75 * math.cos(angle), 0, -0.75 * math.sin(angle) })
end
local PATH = { { 0.75, 0, 1.2 } }
for _, point in ipairs(ARC) do
  table.insert(PATH, point)
end
table.insert(PATH, { -0.75, 0, 1.2 })

-- The model sets the magnet at the hand itself, so its grip is on a child.
return object "CoinMagnet" {
  object "Horseshoe" {
  at = { 0, -0.7, 0.6 }, turn = { 10, 0, 0 },
  MeshRenderer {
    mesh = shapes.mesh {
      shapes.tube { path = PATH, radius = 0.34, taper = 1, sides = 10, color = palette.ruby, top = palette.coral },
      shapes.cylinder { radius = 0.36, height = 0.5, turn = { 90, 0, 0 }, at = { 0.75, 0, 1.45 }, mirror = "x", color = palette.chrome },
      sun = 0,
    },
    materials = { material.shiny() },
  },
  },
}
