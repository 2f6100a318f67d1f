-- The far skylines and the clouds over them. Every piece of a skyline is as wide as the others, so that the background
-- can lay them in any order and recycle them.
local city = require "themes.city"
local skyline = require "themes.city.skyline"

local FOLDER = "Themes/Zemlin/City/Background/"

local function piece(name, mesh, drifts)
  return object(name) {
    layer = "Background", -- Drawn beyond the depth at which the camera stops drawing the track.
    MeshRenderer { materials = { "Themes/Zemlin/City/Materials/Skyline" }, mesh = mesh },
    BackgroundObject { _movable = drifts },
    drifts and MoveSceneObject {} or false,
  }
end

local made = {}
local SKYLINES = {
  -- Tall and pale: the city centre, far off.
  far = { color = palette.mix(city.HAZE, palette.tuna, 0.45), lowest = 250, tallest = 470, narrowest = 26,
    widest = 60 },
  -- Lower roofs, a shade deeper, nearer.
  near = { color = palette.mix(city.HAZE, palette.storm, 0.5), lowest = 220, tallest = 350, narrowest = 30,
    widest = 72 },
}
for depth, names in pairs(city.SKYLINES) do
  for index, name in ipairs(names) do
    local look = SKYLINES[depth]
    made[FOLDER .. name] = piece(name, skyline.fill {
      seed = index * 7 + #depth, haze = city.HAZE, color = look.color, lowest = look.lowest, tallest = look.tallest,
      narrowest = look.narrowest, widest = look.widest,
    })
  end
end
for index, name in ipairs(city.CLOUDS) do
  made[FOLDER .. name] = piece(name, skyline.cloud { seed = index, puffs = 4 + index, width = 180 + 60 * index }, true)
end
return resources(made)
