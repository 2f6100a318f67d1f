-- What lies behind the runner's start, for the menu, whose camera looks back at the runner: the line ends at buffer
-- stops on the quay, with the harbour front on both sides, the harbour beyond and its lighthouse. Place it at the
-- origin of the track; it covers z from -960 to 0.
local fillers = require "themes.saltmere.fillers"
local houses = require "themes.saltmere.houses"
local saltmere = require "themes.saltmere"
local street = require "themes.city.street"
local terminus = require "themes.city.terminus"

local SEA = palette.mix(palette.turquoise, palette.push, 0.45)

-- The quay's end behind the buffers: its paving, its edge and the harbour master's house facing the runner.
local function quay_end()
  local lighthouse = {}
  for index = 0, 5 do
    lighthouse[#lighthouse + 1] = shapes.cylinder {
      radius = 11 - index, top_radius = 10 - index, height = 16, sides = 12, at = { 90, 8 + index * 16, 420 },
      color = index % 2 == 0 and palette.ruby or palette.white,
    }
  end
  return {
    shapes.quad { size = { 100, 60 }, turn = { 90, 0, 0 }, at = { 0, street.KERB, 90 },
      color = palette.mix(palette.smoke, palette.sand, 0.45) },
    shapes.box { size = { 100, 2, 3 }, at = { 0, street.KERB, 120 }, color = palette.white },
    shapes.quad { size = { 900, 700 }, turn = { 90, 0, 0 }, at = { 0, -2, 470 }, color = SEA },
    shapes.group {
      at = { 0, 0, 0 },
      houses.house { x = 66, z = 70, width = 20, depth = 24, floors = 3, wall = palette.sky, roof = palette.crimson,
        door = palette.royale, trim = palette.white },
    },
    lighthouse,
    shapes.cylinder { radius = 5, height = 8, sides = 12, at = { 90, 108, 420 }, color = palette.glow, glows = true },
    shapes.cone { radius = 6, height = 7, sides = 12, at = { 90, 115, 420 }, color = palette.crimson },
    shapes.box { size = { 60, 6, 40 }, bevel = 2, at = { 90, 0, 420 }, color = palette.smoke },
  }
end

return terminus.backdrop(fillers, "Quay", quay_end(), saltmere.GROUND_COLORS)
