-- The soft dark patches that things cast on the ground where they stand, so that nothing seems to hover over it.
--
--     object "Barrier" { ..., shadows.under { width = 17, depth = 2 } }
--
-- A patch is a flat core of the footprint, with a rim that fades out all round and rounds its corners. The sun stands high, behind the run's
-- camera and to its left, so the patch leans a little to the right and forward. It lies just above the rails' heads,
-- which it darkens with the ballast, and is drawn after the opaque world, so that what stands on it hides its middle.
-- Every patch of a size is one mesh and all share one material: the track's patches take a draw or two in all.

local shadows = {}

shadows.HEIGHT = 2 -- Over the rails' heads (1.9); lower, and the rails show bright through the shadow.
shadows.MATERIAL = "Materials/ContactShadow"

local COLOR = palette.blueBlack
local CORE = 0.34 -- The core's opacity. Above about 0.5 a train's shadow reads as a hole in the track.
local RIM = 3 -- Units over which the rim fades out. Under 1 the edge looks cut; over 6 it reads as a blur.
local LEAN = { 1.2, 0.8 } -- Units that the core shifts toward +x and +z, away from the sun.

-- The parts of texture space that a patch's pieces show: the shader fades each toward the circle that touches the edges
-- of texture space, so the middle shows its centre alone, a rim the half from the centre to one edge, and a corner the
-- quarter beyond the centre. Rims and corners so fade alike, smoothly out of the core, and the corners are round.
local MIDDLE = { 0.5, 0.5, 0, 0 }
local RIM_ALONG_X = { 0.5, 0.5, 0.5, 0 }
local RIM_ALONG_Z = { 0.5, 0.5, 0, 0.5 }
local CORNER = { 0.5, 0.5, 0.5, 0.5 }

-- A flat piece of the patch, its texture space's u along x and v along z.
local function piece(width, depth, at, uv)
  return shapes.quad {
    size = { width, depth }, turn = { 90, 0, 0 }, at = at, uv = uv, color = palette.fade(COLOR, CORE),
  }
end

-- The patch's mesh: { width, depth, rim = RIM }, centred on the origin, its z from -depth / 2 to depth / 2.
function shadows.mesh(options)
  local width, depth, rim = options.width, options.depth, options.rim or RIM
  local half_w, half_d = width / 2, depth / 2
  return shapes.mesh {
    name = string.format("ContactShadow_%gx%g_%g", width, depth, rim),
    sun = 0, occlusion = 0,
    shapes.group {
      at = { LEAN[1], 0, LEAN[2] },
      piece(width, depth, { 0, 0, 0 }, MIDDLE),
      shapes.group { mirror = "z", piece(width, rim, { 0, 0, half_d + rim / 2 }, RIM_ALONG_Z) },
      shapes.group {
        mirror = "x",
        piece(rim, depth, { half_w + rim / 2, 0, 0 }, RIM_ALONG_X),
        shapes.group { mirror = "z", piece(rim, rim, { half_w + rim / 2, 0, half_d + rim / 2 }, CORNER) },
      },
    },
  }
end

-- An object that lays a patch of `width` by `depth` on the ground under its parent: { width, depth, z = 0, x = 0, rim,
-- material = shadows.MATERIAL }.
-- `z` is the middle of the footprint along the parent's z.
function shadows.under(options)
  return object(options.name or "ContactShadow") {
    at = { options.x or 0, shadows.HEIGHT, options.z or 0 },
    MeshRenderer { materials = { options.material or shadows.MATERIAL }, mesh = shadows.mesh(options) },
  }
end

return shadows
