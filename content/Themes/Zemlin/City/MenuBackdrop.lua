-- What lies behind the runner's start, for the menu, whose camera looks back at the runner: the line's end at a
-- station, with streets on both sides. Place it at the origin of the track; it covers z from -960 to 0.
local fillers = require "themes.city.fillers"
local street = require "themes.city.street"
local terminus = require "themes.city.terminus"

-- Two pieces of a side, from the start to 360 beyond it.
local function side(name, first, second)
  return {
    fillers.shapes("Medium", name, first),
    shapes.group { at = { 0, 0, street.LENGTH }, fillers.shapes("Medium", name, second) },
  }
end

return object "MenuBackdrop" {
  -- Built facing the run, like the rest of the city, and turned round to lie behind the start.
  turn = { 0, 180, 0 },
  object "Streets" {
    MeshRenderer {
      materials = { fillers.MATERIAL },
      mesh = shapes.mesh { cut = { 0, 0, 45 }, side("Left", 2, 3), side("Right", 4, 1) },
    },
  },
  object "Station" {
    MeshRenderer {
      materials = { fillers.MATERIAL },
      mesh = shapes.mesh {
        cut = { 0, 0, 45 }, terminus.tracks(), terminus.buffers(), terminus.station(), terminus.towers(),
      },
    },
  },
}
