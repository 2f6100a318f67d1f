-- The head start and the score booster as the popup that sells them shows them, beside the player's first board: 3D
-- models drawn by the menus' model camera over the popup's glow. The popup turns and scales each root as it places it
-- (about tenfold), so each model is drawn about ten units across, and its "Pose" child turns it so that it reads
-- upright after the popup's tilt.
local sphere, box, cylinder, cone, torus = shapes.sphere, shapes.box, shapes.cylinder, shapes.cone, shapes.torus

-- The rocket pack that a head start flies with: two red tanks on a harness, gold bands, and a flame under each nozzle.
local function tank(x)
  return {
    cylinder { radius = 1.1, height = 5.0, bevel = 0.2, sides = 16, at = { x, 0.4, 0 }, color = palette.ruby },
    cone { radius = 1.1, height = 1.6, sides = 16, at = { x, 2.9, 0 }, color = palette.coral },
    cylinder { radius = 1.16, height = 0.4, sides = 16, at = { x, 1.9, 0 }, color = palette.sun },
    cylinder { radius = 1.16, height = 0.4, sides = 16, at = { x, -1.2, 0 }, color = palette.sun },
    cylinder { radius = 0.75, top_radius = 0.55, height = 0.9, sides = 14, at = { x, -2.5, 0 }, color = palette.chrome },
    cylinder { radius = 0.85, top_radius = 0.65, height = 0.35, sides = 14, at = { x, -3.1, 0 }, color = palette.iron },
  }
end

local function flame(x)
  return {
    cone { radius = 0.75, height = 2.6, sides = 12, at = { x, -3.3, 0 }, turn = { 180, 0, 0 }, color = palette.orange, glows = true },
    cone { radius = 0.45, height = 1.6, sides = 10, at = { x, -3.3, 0 }, turn = { 180, 0, 0 }, color = palette.yolk, glows = true },
  }
end

local HEADSTART = {
  tank(-1.35),
  tank(1.35),
  box { size = { 1.8, 4.2, 0.9 }, bevel = 0.25, at = { 0, 0.4, 0.7 }, color = palette.iron },
  box { size = { 1.0, 1.0, 0.5 }, bevel = 0.2, at = { 0, 1.5, -0.1 }, color = palette.sun },
  sphere { radius = 0.35, at = { 0, 0.1, -0.2 }, color = palette.turquoise, glows = true },
}

-- The score booster: a chunky token, a white rim round a pink face, with a bold "2x" standing out of the front.
local TWO = { ".###.", "#...#", "...#.", "..#..", ".#...", "#####" }

-- One rounded bar for each run of filled cells in a row, centred on `at`, facing along -z.
local function blocks(rows, cell, depth, at, color)
  local parts = {}
  for row, line in ipairs(rows) do
    local y = at[2] + ((#rows + 1) / 2 - row) * cell
    for first, last in line:gmatch "()#+()" do
      local x = at[1] + ((first + last - 1) / 2 - (#line + 1) / 2) * cell
      parts[#parts + 1] = box { size = { (last - first) * cell, cell, depth }, bevel = cell * 0.3, at = { x, y, at[3] }, color = color, glows = true }
    end
  end
  return parts
end

-- The glyphs are white with a ruby rim: each bar again, a little larger, just behind it.
local function glyphs(rows, cell, at)
  local front = blocks(rows, cell, 1.0, at, palette.white)
  local rim = blocks(rows, cell * 1.25, 0.8, { at[1], at[2], at[3] + 0.3 }, palette.ruby)
  for _, bar in ipairs(rim) do
    front[#front + 1] = bar
  end
  return front
end

local SCOREBOOSTER = {
  cylinder { radius = 5, height = 1.4, bevel = 0.4, sides = 24, turn = { 90, 0, 0 }, color = palette.white },
  torus { radius = 4.4, thickness = 0.45, sides = 24, steps = 6, turn = { 90, 0, 0 }, at = { 0, 0, -0.75 }, color = palette.sun },
  cylinder { radius = 4.0, height = 1.5, sides = 24, turn = { 90, 0, 0 }, color = palette.bubblegum },
  glyphs(TWO, 0.8, { -0.9, 0.3, -1.0 }),
  glyphs({ "#.#", ".#.", "#.#" }, 0.75, { 2.3, -0.55, -1.0 }),
}

local function consumable(name, parts, turn, scale)
  return object(name) {
    object "Pose" { turn = turn, scale = scale or 1,
      MeshRenderer { mesh = shapes.mesh { parts, sun = 0 }, materials = { material.lit() } },
    },
  }
end

return resources {
  ["Prefabs/Popups/Parts/HeadstartModel"] = consumable("HeadstartModel", HEADSTART, { 0, 0, 20 }, 1.2),
  ["Prefabs/Popups/Parts/ScoreboosterModel"] = consumable("ScoreboosterModel", SCOREBOOSTER, { 0, 0, 72 }),
}
