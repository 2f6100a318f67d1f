-- The jetpack on the runner's back: two rocket tanks on a harness, hung from the spine. The exhaust clouds and the
-- thrusters' flames sit under the nozzles.

local TANK = palette.ruby
local TRIM = palette.sun
local METAL = palette.chrome

local function tank(x)
  return {
    shapes.cylinder { radius = 0.62, height = 3.0, bevel = 0.12, sides = 14, at = { x, 1.3, 0 }, color = TANK, top = palette.coral },
    shapes.sphere { radius = 0.62, sides = 14, scale = { 1, 0.7, 1 }, at = { x, 2.8, 0 }, color = palette.coral },
    shapes.cylinder { radius = 0.66, height = 0.22, sides = 14, at = { x, 2.2, 0 }, color = TRIM },
    shapes.cylinder { radius = 0.66, height = 0.22, sides = 14, at = { x, 0.4, 0 }, color = TRIM },
    shapes.cylinder { radius = 0.42, top_radius = 0.3, height = 0.6, sides = 12, at = { x, -0.45, 0 }, color = METAL },
    shapes.cylinder { radius = 0.48, top_radius = 0.36, height = 0.25, sides = 12, at = { x, -0.8, 0 }, color = palette.iron },
  }
end

-- The model sets the jetpack at the spine itself, so the pack's offset is on a child.
return object "Jetpack" {
  JetpackModel {
    Mesh = ref "Tanks",
    JetpackCloudPositionL = ref "CloudLeft",
    JetpackCloudPositionR = ref "CloudRight",
    JetpackThrusters = { ref "ThrusterLeft", ref "ThrusterRight" },
  },
  object "Pack" {
  at = { 0, 0.1, -2.55 },
  object "Tanks" {
    MeshRenderer {
      mesh = shapes.mesh {
        tank(-0.78),
        tank(0.78),
        -- The harness plate between the tanks, and the straps over the shoulders.
        shapes.box { size = { 1.1, 2.4, 0.5 }, bevel = 0.15, at = { 0, 1.3, 0.45 }, color = palette.iron },
        shapes.box { size = { 0.5, 0.5, 0.3 }, bevel = 0.1, at = { 0, 2.1, 0.1 }, color = TRIM },
        shapes.box { size = { 0.35, 0.2, 2.8 }, at = { -0.9, 2.2, 1.65 }, turn = { 22, 0, 0 }, mirror = "x", color = palette.midnight },
        sun = 0,
      },
      materials = { material.lit() },
    },
  },
  object "CloudLeft" { at = { -0.78, -1.2, 0 } },
  object "CloudRight" { at = { 0.78, -1.2, 0 } },
  object "ThrusterLeft" { at = { -0.78, -1.0, 0 } },
  object "ThrusterRight" { at = { 0.78, -1.0, 0 } },
  },
}
