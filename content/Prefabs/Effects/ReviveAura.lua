-- Shown on the runner as a revive brings her back: see ReviveAuraClip.lua. Hidden between revives.
local LIGHT = material.additive { tint = palette.glow }

return object "ReviveAura" {
  active = false,
  ClipPlayer { defaultClip = "Prefabs/Effects/ReviveAuraClip" },
  ReviveFX { ReviveAnimation = ref "." },
  object "Rings" {
    scale = 0,
    MeshRenderer {
      mesh = shapes.mesh {
        shapes.torus { radius = 5, thickness = 0.5, sides = 24, color = palette.sun, glows = true },
        shapes.torus { radius = 4, thickness = 0.4, sides = 24, at = { 0, 3, 0 }, color = "#FFFFFF", glows = true },
      },
      materials = { LIGHT },
    },
  },
  object "Column" {
    scale = 0,
    MeshRenderer {
      mesh = shapes.mesh {
        shapes.cylinder { radius = 3.5, top_radius = 2, height = 16, sides = 16, at = { 0, 8, 0 }, color = "#4A3F1C", top = "#2A2410", glows = true },
      },
      -- Light adds up: the column is a faint glow, so that the runner shows through it.
      materials = { LIGHT },
    },
  },
  object "Sparkles" {
    turn = { -90, 0, 0 },
    particles.stream {
      material = material.spark { tint = palette.sun }, rate = 40, lifetime = { 0.5, 0.9 }, startSpeed = { 6, 14 },
      startSize = { 0.4, 0.9 }, startColor = { palette.glow, "#FFFFFF" }, colorOverLife = particles.FADE_OUT,
      shape = "Cone", coneAngle = 30, playsWhenEnabled = true,
    },
  },
}
