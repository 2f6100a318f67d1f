-- Lines of light that streak past the edges of the view while the runner rides a speed board or flies a head start.
-- A child of the run camera: the stripes lie along its view, around the edge of the picture, where they cover none of
-- the track. The component fades their shared material between black, which adds nothing, and its own colour.
-- Units from the camera: where a stripe starts and how long it is at rest. The near plane is at 1.
local NEAR, LENGTH = 4, 20
-- The half width and half height of the ellipse that the stripes stand on: their far ends show at 0.85 of the way
-- from the middle of the portrait picture to its edge, and their near ends lie outside it.
local HALF_WIDE, HALF_HIGH = 7.8, 13.7
-- Degrees round the view, from the right, counter-clockwise. None stands in the runner's sector, low in the middle.
local ANGLES = { 15, 45, 75, 105, 135, 165, 195, 225, 315, 345 }

local LIGHT = material.additive { tint = "#FFFFFF", values = { _MainColor = { 0.45, 0.55, 0.7, 1 } } }

local refs, stripes = {}, {}
for index, degrees in ipairs(ANGLES) do
  local angle = math.rad(degrees)
  local x, y = math.cos(angle) * HALF_WIDE, math.sin(angle) * HALF_HIGH
  local name = "Stripe" .. index
  refs[index] = ref(name, MeshRenderer)
  -- The component gathers the stripes at its own origin, so each one's place is in its mesh.
  stripes[index] = object(name) {
    MeshRenderer {
      mesh = shapes.mesh {
        sun = 0,
        shapes.box { size = { 0.08, 0.08, LENGTH }, at = { x, y, NEAR + LENGTH / 2 }, color = "#FFFFFF", glows = true },
      },
      materials = { LIGHT },
    },
  }
end

return object "SpeedStripes" {
  SpeedStripes { _renderers = refs, _OriginalMaterial = LIGHT, _fadeInTime = 0.5, _originalScale = { 1, 1, 1 } },
  ClipPlayer { clips = { "Prefabs/Effects/SpeedStripesClip" } },
  StateAnimator {
    states = {
      { name = "Still", exits = { { to = "Streaking", flag = "Active", flagValue = true } } },
      { name = "Streaking", clip = "Prefabs/Effects/SpeedStripesClip", exits = { { to = "Still", flag = "Active", flagValue = false } } },
    },
  },
  table.unpack(stripes),
}
