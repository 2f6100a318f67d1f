-- The far background: green hills inland, the old town's gabled rooftops nearer, and long clouds lit pink from below.
-- Every piece of a skyline is as wide as the others, so that the background can lay them in any order.
local saltmere = require "themes.saltmere"
local skyline = require "themes.city.skyline"

local FOLDER = saltmere.FOLDER .. "Background/"

local function piece(name, mesh, drifts)
  return object(name) {
    layer = "Background",
    MeshRenderer { materials = { saltmere.FOLDER .. "Materials/Skyline" }, mesh = mesh },
    BackgroundObject { _movable = drifts },
    drifts and MoveSceneObject {} or false,
  }
end

local SKYLINES = {
  -- Low, rounded hills, a dusky violet-green.
  far = { color = palette.mix(saltmere.HAZE, palette.mix(palette.plum, palette.christi, 0.5), 0.45), lowest = 200,
    tallest = 300, narrowest = 40, widest = 80, kinds = { "dome" } },
  -- Steep gables and the odd spire of the church, in warm violet.
  near = { color = palette.mix(saltmere.HAZE, palette.plum, 0.5), lowest = 215, tallest = 300, narrowest = 14,
    widest = 26, kinds = { "gable", "gable", "gable", "spire", "flat" } },
}

local made = {}
for depth, names in pairs(saltmere.SKYLINES) do
  local look = SKYLINES[depth]
  for index, name in ipairs(names) do
    made[FOLDER .. name] = piece(name, skyline.fill {
      seed = index * 11 + #depth, haze = saltmere.HAZE, color = look.color, lowest = look.lowest,
      tallest = look.tallest, narrowest = look.narrowest, widest = look.widest, kinds = look.kinds,
    })
  end
end
for index, name in ipairs(saltmere.CLOUDS) do
  made[FOLDER .. name] = piece(name, skyline.cloud {
    seed = index + 20, puffs = 6 + index, width = 260 + 70 * index, top = palette.lighter(palette.peach, 0.55),
    underside = palette.mix(palette.pink, palette.lavender, 0.5),
  }, true)
end
return resources(made)
