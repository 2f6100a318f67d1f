-- What stands between the track and the buildings: the ground beside the railway, its fence, the pavement, and the
-- trees, lamps, poles, wires, benches and signs along it.
--
--     local street = require "themes.city.street"
--     shapes.mesh { street.ground(street.GROUNDS.park, 58), street.tree { x = 44, z = 30 } }
--
-- Every piece is drawn for the right of the track, with the track at smaller x, and stands on the ground's top at its
-- own x and z. A piece of scenery runs from z = 0 to 180, and what lies along its whole length meets the next piece's
-- at both ends.

local structures = require "themes.works.structures"

local street = {}

street.GROUND = 0.6 -- The top of the ground under the track.
street.LENGTH = 180 -- Of one piece of scenery: two blocks.
street.VERGE = 28 -- Where the railway's gravel begins: clear of a train in the outer lane.
street.FENCE = 35 -- The railway's boundary, at the edge of the ground that the track stands on.
street.KERB = 1.2 -- The pavement's top.
street.FAR = 450 -- As far out as the ground goes. At the fog's end the view is about 380 wide on each side.

-- Colours of the ground: pavement, the lots behind it, and the kerb.
street.GROUNDS = {
  park = { pavement = palette.cream, lot = palette.lighter(palette.grape, 0.35), kerb = palette.smoke },
  yard = { pavement = palette.chrome, lot = palette.lighter(palette.desert, 0.45), kerb = palette.slate },
  plaza = { pavement = palette.chrome, lot = palette.lighter(palette.pigeon, 0.35), kerb = palette.slate },
}

-- Flat on the ground, facing up, from x `from` to `to` along the whole piece. A quad faces -z until turned. A wide one
-- is cut across too, so that the shade of what stands on it stays near their feet.
local function flat(from, to, top, color)
  return shapes.quad {
    size = { to - from, street.LENGTH }, turn = { 90, 0, 0 }, at = { (from + to) / 2, top, street.LENGTH / 2 },
    color = color, cut = to - from > 100 and { 130, 0, 0 } or nil,
  }
end

-- Upright along the whole piece, facing the track, from `bottom` to `top`.
local function facing_track(x, bottom, top, color, top_color)
  return shapes.quad {
    size = { street.LENGTH, top - bottom }, turn = { 0, 90, 0 }, at = { x, (bottom + top) / 2, street.LENGTH / 2 },
    color = color, top = top_color,
  }
end

street.flat, street.facing_track = flat, facing_track

street.GRAVEL = palette.lighter(palette.slate, 0.45)
-- A little under the track's ground, so that wherever the two overlap the track's shows.
street.GRAVEL_TOP = street.GROUND - 0.15

-- The shade on the gravel along the foot of a fence or kerb at `x`, over gravel of `color`.
function street.foot(x, color)
  return structures.foot(x, street.GRAVEL_TOP, street.LENGTH, color or street.GRAVEL)
end

-- Gravel along the railway, a raised pavement from the fence to `lot_from`, and the lots beyond it, level with it.
function street.ground(colors, lot_from)
  return shapes.group {
    flat(street.VERGE, street.FENCE, street.GRAVEL_TOP, street.GRAVEL),
    flat(street.FENCE, lot_from, street.KERB, colors.pavement),
    flat(lot_from, street.FAR, street.KERB - 0.05, colors.lot),
  }
end

-- The railway's fences, one kind to each density, each the same at both ends. They stand on the gravel, in front of
-- the pavement's edge.
local FENCES = {}
local FOOT = street.GRAVEL_TOP

-- A clipped hedge.
function FENCES.hedge()
  return {
    shapes.box {
      size = { 4, 6, street.LENGTH }, bevel = 1.6, at = { street.FENCE - 1, FOOT + 3, street.LENGTH / 2 },
      color = palette.grass, top = palette.lime,
    },
    street.foot(street.FENCE - 2.6),
  }
end

-- A brick wall under a railing.
function FENCES.railing()
  local top = street.KERB + 4
  local x = street.FENCE - 1.2
  return shapes.group {
    facing_track(x, FOOT, top, palette.lighter(palette.brick, 0.15), palette.lighter(palette.brick, 0.35)),
    flat(x - 0.4, street.FENCE, top + 0.01, palette.cream),
    facing_track(x - 0.4, top - 0.8, top, palette.cream),
    shapes.row {
      shapes.quad { size = { 0.8, 4.5 }, turn = { 0, 90, 0 }, at = { 0, top + 2.25, 0 }, color = palette.royale },
      count = 9, step = { 0, 0, 20 }, at = { x + 0.2, 0, 10 },
    },
    facing_track(x + 0.1, top + 4, top + 4.7, palette.royale),
    street.foot(x),
  }
end

-- A tall panelled wall, as the railway has between high buildings.
function FENCES.wall()
  local panel = shapes.box { size = { 1.6, 9, 19 }, color = palette.chrome, top = palette.white }
  return shapes.group {
    shapes.row { panel, count = 9, step = { 0, 0, 20 }, at = { street.FENCE - 1, FOOT + 4.5, 10 } },
    shapes.row {
      shapes.quad { size = { 1.2, 10 }, turn = { 0, 90, 0 }, at = { 0, FOOT + 5, 0 }, color = palette.tuna },
      count = 9, step = { 0, 0, 20 }, at = { street.FENCE - 1.9, 0, 0.6 },
    },
    street.foot(street.FENCE - 1.9),
  }
end

function street.fence(kind)
  return (FENCES[kind] or error("There is no fence '" .. tostring(kind) .. "'."))()
end

-- Street furniture --------------------------------------------------------------------------------------------------

-- { x, z, height = 14, crown = a green, ground }: a trunk under a rounded crown.
function street.tree(options)
  local height = options.height or 14
  local crown = options.crown or palette.grass
  local radius = height * 0.42
  return shapes.group {
    at = { options.x, options.ground or street.KERB, options.z },
    shapes.box { size = { 1.6, height * 0.6, 1.6 }, at = { 0, height * 0.3, 0 }, color = palette.timber },
    shapes.sphere {
      radius = radius, sides = 6, scale = { 1, 0.9, 1 }, at = { 0, height * 0.66, 0 },
      color = crown, top = palette.lighter(crown, 0.5),
    },
  }
end

-- A round bush, low enough to see over.
function street.bush(options)
  local size = options.size or 5
  return shapes.sphere {
    radius = size, sides = 6, scale = { 1.2, 0.75, 1 },
    at = { options.x, (options.ground or street.KERB) + size * 0.5, options.z },
    color = options.color or palette.christi, top = palette.lime,
  }
end

-- A street lamp whose arm reaches over the pavement towards the track.
function street.lamp(options)
  local height = options.height or 22
  return shapes.group {
    at = { options.x, street.KERB, options.z },
    shapes.box { size = { 1.6, 1.2, 1.6 }, at = { 0, 0.6, 0 }, color = palette.oxford },
    shapes.box { size = { 0.8, height, 0.8 }, at = { 0, height / 2, 0 }, color = palette.oxford },
    shapes.box { size = { 4.5, 0.7, 0.7 }, at = { -2, height - 0.3, 0 }, color = palette.oxford },
    shapes.box { size = { 3, 1.4, 2.2 }, bevel = 0.5, at = { -4, height - 1, 0 }, color = palette.glow, glows = true },
  }
end

street.POLE_HEIGHT = 34

-- A wooden pole that carries wires along the street.
function street.pole(options)
  local height = street.POLE_HEIGHT
  return shapes.group {
    at = { options.x, street.KERB, options.z },
    shapes.box { size = { 1.2, height, 1.2 }, at = { 0, height / 2, 0 }, color = palette.timber },
    shapes.box { size = { 7, 0.8, 0.8 }, at = { 0, height - 2, 0 }, color = palette.bark },
  }
end

-- Two wires that sag between poles at `x`, from z `from` to `to`.
function street.wires(x, from, to)
  local top = street.KERB + street.POLE_HEIGHT - 1.6
  local sag = (to - from) * 0.06
  local wires = {}
  for index, offset in ipairs { -3, 3 } do
    wires[index] = shapes.tube {
      path = { { x + offset, top, from }, { x + offset, top - sag, (from + to) / 2 }, { x + offset, top, to } },
      radius = 0.22, sides = 3, color = palette.stroking,
    }
  end
  return wires
end

-- A bench facing the track.
function street.bench(options)
  return shapes.group {
    at = { options.x, street.KERB, options.z },
    shapes.box { size = { 2.4, 0.6, 7 }, at = { 0, 2.4, 0 }, color = palette.timber },
    shapes.box { size = { 0.6, 2.4, 7 }, at = { 1.2, 4, 0 }, color = palette.timber },
    shapes.group { mirror = "z", shapes.box { size = { 2, 2.2, 0.6 }, at = { 0, 1.1, 3 }, color = palette.oxford } },
  }
end

-- A bin with a lid of another colour.
function street.bin(options)
  return shapes.group {
    at = { options.x, street.KERB, options.z },
    shapes.box { size = { 2.6, 3.6, 2.6 }, at = { 0, 1.8, 0 }, color = options.color or palette.teal },
    shapes.box { size = { 3, 0.6, 3 }, at = { 0, 3.8, 0 }, color = palette.chrome },
  }
end

-- A railway signal beside the track, its head turned to the runner: a red and a green lamp under hoods, on a mast.
-- { x, z, height = 20 }
function street.signal(options)
  local height = options.height or 20
  local lamp = function(y, color)
    return shapes.group {
      shapes.quad { size = { 2, 2 }, at = { 0, y, -1.3 }, color = color, glows = true },
      shapes.box { size = { 2.6, 0.5, 1.4 }, at = { 0, y + 1.4, -1.6 }, color = palette.stroking },
    }
  end
  return shapes.group {
    at = { options.x, street.GROUND - 0.15, options.z },
    shapes.box { size = { 0.9, height, 0.9 }, at = { 0, height / 2, 0 }, color = palette.iron },
    shapes.box { size = { 3.4, 7.6, 2.2 }, at = { 0, height + 3, 0 }, color = palette.stroking },
    -- The white board behind the head, seen from the front around it.
    shapes.quad { size = { 4.6, 8.8 }, at = { 0, height + 3, 1.15 }, color = palette.white },
    lamp(height + 4.6, palette.ruby),
    lamp(height + 1.4, palette.spring),
  }
end

-- A small sign by the track on a post, its face to the runner: a shape of our own on a field. { x, z, field,
-- ink, picture }
function street.sign(options)
  local picture = options.picture or shapes.arc(0, 0, 1.6, 0, 360, 6)
  return shapes.group {
    at = { options.x, street.GROUND - 0.15, options.z },
    shapes.box { size = { 0.7, 8, 0.7 }, at = { 0, 4, 0 }, color = palette.white, top = palette.ruby },
    shapes.box { size = { 6, 6, 0.6 }, at = { 0, 11, 0 }, color = palette.white },
    shapes.quad { size = { 5, 5 }, at = { 0, 11, -0.35 }, color = options.field or palette.yolk },
    shapes.extrusion { outline = picture, depth = 0.2, at = { 0, 11, -0.5 }, color = options.ink or palette.stroking },
  }
end

-- A billboard on two legs, turned a little towards the runner. Its picture is a shape of our own on a bright field.
function street.billboard(options)
  local width, height = options.width or 26, options.height or 13
  local lift = options.lift or 14
  local picture = options.picture or shapes.star(5, 4, 1.8)
  return shapes.group {
    at = { options.x, street.KERB, options.z },
    turn = { 0, options.turn or -30, 0 },
    shapes.group {
      mirror = "z",
      shapes.box { size = { 1, lift, 1 }, at = { 0.6, lift / 2, width / 3 }, color = palette.iron },
    },
    shapes.box { size = { 1.2, height + 1.4, width + 1.4 }, at = { 0, lift + height / 2, 0 }, color = palette.white },
    shapes.quad {
      size = { width, height }, turn = { 0, 90, 0 }, at = { -0.7, lift + height / 2, 0 },
      color = options.field or palette.smurf, top = palette.lighter(options.field or palette.smurf, 0.4),
    },
    shapes.extrusion {
      outline = picture, depth = 0.4, turn = { 0, 90, 0 }, at = { -0.9, lift + height / 2, -width / 4 },
      color = options.ink or palette.sun,
    },
    shapes.quad {
      size = { width * 0.4, 1.6 }, turn = { 0, 90, 0 }, at = { -0.9, lift + height * 0.62, width / 6 },
      color = palette.white,
    },
    shapes.quad {
      size = { width * 0.3, 1.6 }, turn = { 0, 90, 0 }, at = { -0.9, lift + height * 0.38, width / 8 },
      color = palette.white,
    },
  }
end

return street
