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
    cone { radius = 0.8, height = 3.4, sides = 12, at = { x, -4.8, 0 }, turn = { 180, 0, 0 }, color = palette.orange, glows = true },
    cone { radius = 0.5, height = 2.2, sides = 10, at = { x, -4.2, 0 }, turn = { 180, 0, 0 }, color = palette.yolk, glows = true },
  }
end

local HEADSTART = {
  tank(-1.35),
  tank(1.35),
  flame(-1.35),
  flame(1.35),
  box { size = { 1.8, 4.2, 0.9 }, bevel = 0.25, at = { 0, 0.4, 0.7 }, color = palette.iron },
  box { size = { 1.0, 1.0, 0.5 }, bevel = 0.2, at = { 0, 1.5, -0.1 }, color = palette.sun },
  sphere { radius = 0.35, at = { 0, 0.1, -0.2 }, color = palette.turquoise, glows = true },
}

-- The score booster: a chunky token, a gold ring round a pink face on a white rim, with a bold "2x" standing out of
-- the front (-z, towards the camera). Each stroke is a rounded bar; the glyphs are white with a ruby rim, each bar
-- again a little larger just behind it.
local STROKE = 0.8

local function bar(x, y, length, tilt)
  return { at = { x, y }, length = length, tilt = tilt or 0 }
end

-- In the face's plane, x to the right as the camera sees it, y up.
local TWO = { bar(-0.1, 2.0, 2.4, 90), bar(1.1, 1.35, 1.7), bar(-1.35, 1.55, 0.9), bar(-0.15, -0.35, 3.4, -47), bar(0, -2.0, 3.2, 90) }
local EX = { bar(0, 0, 2.5, 45), bar(0, 0, 2.5, -45) }

local function glyph(bars, offset)
  local parts = {}
  for _, layer in ipairs { { STROKE, 1.0, -1.0, palette.white }, { STROKE * 1.45, 0.8, -0.7, palette.ruby } } do
    local width, depth, z, color = table.unpack(layer)
    for _, stroke in ipairs(bars) do
      parts[#parts + 1] = box {
        size = { width, stroke.length + width - STROKE, depth }, bevel = width * 0.3,
        at = { offset[1] + stroke.at[1], offset[2] + stroke.at[2], z }, turn = { 0, 0, stroke.tilt }, color = color,
        glows = true,
      }
    end
  end
  return parts
end

local SCOREBOOSTER = {
  cylinder { radius = 5, height = 1.4, bevel = 0.4, sides = 24, turn = { 90, 0, 0 }, color = palette.white },
  torus { radius = 4.4, thickness = 0.45, sides = 24, steps = 6, turn = { 90, 0, 0 }, at = { 0, 0, -0.75 }, color = palette.sun },
  cylinder { radius = 4.0, height = 1.5, sides = 24, turn = { 90, 0, 0 }, color = palette.bubblegum },
  glyph(TWO, { -1.0, 0.2 }),
  glyph(EX, { 2.3, -0.9 }),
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
  ["Prefabs/Popups/Parts/ScoreboosterModel"] = consumable("ScoreboosterModel", SCOREBOOSTER, { 0, 0, 72 }, 1.15),
}
