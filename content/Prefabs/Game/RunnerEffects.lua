-- What follows the runner through a run, besides its model: the boots' flames on a double jump, the exhaust of the
-- jetpack and the pogo stick, the dust at its feet and the score booster's burst. The runner's rendering makes one
-- copy under the dynamic root and moves the pieces where they belong.

local FLAME = material.additive { tint = palette.sun }
local EXHAUST = material.puff { tint = "#FFFFFF" }
local SPARK = material.spark { tint = palette.sun }

-- A short cone of flame under a boot; "POOF" swells it out and back while the burst lasts.
local function thruster(name)
  return object(name) {
    MeshRenderer {
      mesh = shapes.mesh {
        shapes.cone { radius = 0.55, height = 2.2, sides = 10, turn = { 180, 0, 0 }, at = { 0, -1.1, 0 }, color = palette.sun, glows = true },
        shapes.cone { radius = 0.3, height = 1.3, sides = 8, turn = { 180, 0, 0 }, at = { 0, -0.65, 0 }, color = "#FFFFFF", glows = true },
      },
      materials = { FLAME },
      enabled = false,
    },
    ClipPlayer {
      clips = {
        motion.clip("POOF", { frames = 6, wrap = "Clamp" }, {
          motion.scale("", { { 0, 0.2 }, { 1, { 1.2, 1.6, 1.2 } }, { 4, 1 }, { 6, 0 } }),
        }),
      },
    },
  }
end

-- A trail of white puffs that a nozzle leaves behind it in the air. It switches itself off when its exhaust first
-- comes on, and the exhaust then switches it on and sets it following its nozzle; it sways a little as it trails.
local function cloud(name, size)
  return object(name) {
    turn = { 90, 0, 0 },
    ParticleFollow { TweenTime = 0.05, SineSpeed = 9, RotationTweenTime = 0.1 },
    particles.stream {
      material = EXHAUST, rate = 40, worldSpace = true, lifetime = { 0.35, 0.6 }, startSpeed = { 6, 12 },
      startSize = { size, size * 1.6 }, startColor = { "#FFF6D8", "#FFFFFF" }, colorOverLife = particles.FADE_OUT,
      sizeOverLife = { 0.5, 1.2, 1.6 }, shape = "Cone", coneAngle = 12, playsWhenEnabled = true,
    },
    object "Flame" {
      particles.stream {
        material = SPARK, rate = 30, lifetime = { 0.08, 0.15 }, startSpeed = { 10, 18 }, startSize = { size * 0.8, size },
        startColor = { palette.sun, "#FFB030" }, colorOverLife = particles.FADE_OUT, sizeOverLife = particles.SHRINK,
        shape = "Cone", coneAngle = 6, playsWhenEnabled = true,
      },
    },
  }
end

return object "RunnerEffects" {
  CharacterRenderingEffects {
    leftJumpThruster = ref("ThrusterLeft", MeshRenderer),
    rightJumpThruster = ref("ThrusterRight", MeshRenderer),
    thrusterPlayTime = 0.2,
    _scoreBoosterRoot = ref "ScoreBooster",
    _scoreBoostAnimation = ref("ScoreBooster", ClipPlayer),
    _scoreBoostParticle = ref("ScoreBooster/Burst", ParticleEmitter),
    jetpackParticles = ref "JetpackExhaust",
    pogostickParticles = ref "PogostickExhaust",
    jetpackParticleCloudL = ref("JetpackExhaust/CloudLeft", ParticleFollow),
    jetpackParticleCloudR = ref("JetpackExhaust/CloudRight", ParticleFollow),
    pogostickParticleCloud = ref("PogostickExhaust/Cloud", ParticleFollow),
    dustTemplate = "Prefabs/Game/RunnerDust",
  },
  thruster "ThrusterLeft",
  thruster "ThrusterRight",
  object "JetpackExhaust" { active = false, cloud("CloudLeft", 1.6), cloud("CloudRight", 1.6) },
  object "PogostickExhaust" { active = false, cloud("Cloud", 1.0) },
  -- Rings of gold that spring out round the runner: one for the first tier, two for the others, and sparks for the
  -- top one.
  object "ScoreBooster" {
    ClipPlayer {
      clips = {
        motion.clip("ScoreBoosterFirst", { frames = 18, wrap = "Once" }, {
          motion.field("Ring", "MeshRenderer", "enabled", { { 0, 1, "Hold" }, { 18, 0 } }),
          motion.scale("Ring", { { 0, 0 }, { 6, 1.2 }, { 14, 1.6 }, { 18, 0 } }),
          motion.turn("Ring", { { 0, { 0, 0, 0 } }, { 18, { 0, 180, 0 } } }),
        }),
        motion.clip("ScoreBooster", { frames = 24, wrap = "Once" }, {
          motion.field("Ring", "MeshRenderer", "enabled", { { 0, 1, "Hold" }, { 24, 0 } }),
          motion.field("Ring2", "MeshRenderer", "enabled", { { 0, 1, "Hold" }, { 24, 0 } }),
          motion.scale("Ring", { { 0, 0 }, { 6, 1.4 }, { 16, 1.9 }, { 22, 0 } }),
          motion.scale("Ring2", { { 0, 0 }, { 4, 0 }, { 10, 1.1 }, { 20, 1.5 }, { 24, 0 } }),
          motion.turn("Ring", { { 0, { 0, 0, 0 } }, { 24, { 0, 240, 0 } } }),
          motion.turn("Ring2", { { 0, { 0, 0, 0 } }, { 24, { 0, -240, 0 } } }),
        }),
      },
    },
    object "Ring" {
      at = { 0, 6, 0 }, scale = 0,
      MeshRenderer {
        enabled = false,
        mesh = shapes.mesh { shapes.torus { radius = 6, thickness = 0.6, sides = 24, color = palette.sun, glows = true } },
        materials = { FLAME },
      },
    },
    object "Ring2" {
      at = { 0, 3, 0 }, scale = 0,
      MeshRenderer {
        enabled = false,
        mesh = shapes.mesh { shapes.torus { radius = 5, thickness = 0.5, sides = 24, color = "#FFF1A8", glows = true } },
        materials = { FLAME },
      },
    },
    object "Burst" {
      at = { 0, 6, 0 },
      particles.burst {
        material = SPARK, count = 30, lifetime = { 0.4, 0.7 }, startSpeed = { 25, 45 }, startSize = { 1.2, 2.4 },
        startColor = { palette.sun, "#FFFFFF" }, colorOverLife = particles.FADE_OUT, sizeOverLife = particles.POP,
      },
    },
  },
}
