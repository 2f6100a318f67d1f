-- The runner: the run controller's capsule, which walks the route and is stopped by solids, and one trigger that stands
-- proud of it in front, at the sides and on top, so that whatever stops the capsule is always touched first. Where the
-- two overlap tells a bump, a stumble and a crash apart. The rendering makes the model and picks its clips.

-- A super-sneakers jump only rises: the rendering lands it. Slopes of 2 and 0 make the rising half of a parabola.
local SUPER_SNEAKERS_RISE = { keys = { { 0, 0, 2, 2 }, { 1, 1, 0, 0 } } }

-- A glider board drifts down from the top of a jump: its sinking speed grows from nothing to the full glider speed
-- over the glide, then it falls under the glider's gentle gravity. Units a second, and units a second squared.
local GLIDER_SPEED = 30
local GLIDE_SINK = { keys = { { 0, 0, 0, 0 }, { 1, -1, -2, -2 } } }

-- From the middle of the outer lane a magnet must still reach past the far lane's centre, 40 across.
local MAGNET_SIZE = { 90, 40, 140 }
local MAGNET_CENTRE = { 0, 15, 50 }
local LONG_MAGNET_SIZE = { 90, 60, 320 }
local LONG_MAGNET_CENTRE = { 0, 20, 140 }

-- What every timed power-up plays when its time runs out; one stopped early stays silent.
local POWER_DOWN = sound.play("Powerups/PowerDown", { 0.6, 0.7 }, 0.02)

return object "Character" {
  layer = "Character",
  CapsuleController { radius = 1.5, height = 10, centre = { 0, 5, 0 }, skin = 0.2, stepHeight = 2.5, slopeLimit = 45 },
  Character {
    superSneakersJumpCurve = SUPER_SNEAKERS_RISE,
    gliderGravity = GLIDER_SPEED,
    _glideVerticalSpeed = GLIDE_SINK,
    CharacterTriggerNotifier = ref "Trigger",
    CoinMagnetCollider = ref "CoinMagnet",
    CoinMagnetLongCollider = ref "CoinMagnetLong",
    _reviveFX = ref "ReviveAura",
    MysteryPowerupParticleSystem = ref "MysteryBoardBurst",
    HoverboardCrashParticleSystem = ref "BoardCrash",
  },
  runner.rendering(),
  -- Beside the runner, whose jumps, rolls, passes and crashes it counts for the statistics and missions.
  CharacterStats {},
  CharacterAudio {
    DodgeLeft = sound.play("Runner/DodgeLeft", { 0.4, 0.55 }), DodgeRight = sound.play("Runner/DodgeRight", { 0.4, 0.55 }),
    H_Left = sound.play("Board/SwerveLeft"), H_Right = sound.play("Board/SwerveRight"),
    TeleboardDodgeLeft = sound.play("Board/TeleportLeft"), TeleboardDodgeRight = sound.play("Board/TeleportRight"),
    StumbleSound = sound.play("Runner/Stumble", { 0.55, 0.65 }),
    StumbleBushSound = sound.play("Runner/StumbleBush", { 0.55, 0.65 }),
    StumbleSideSound = sound.play("Runner/StumbleSide", { 0.55, 0.65 }),
    PowerupSound = sound.play("Powerups/FlightStart", { 0.55, 0.65 }, 0.02),
    PowerdownSound = sound.play("Powerups/FlightEnd", { 0.6, 0.7 }, 0.02),
    TurboHeadstartSound = {
      sound.play("Powerups/Turbo1", { 0.7, 0.8 }, 0), sound.play("Powerups/Turbo2", { 0.7, 0.8 }, 0),
      sound.play("Powerups/Turbo3", { 0.7, 0.8 }, 0),
    },
    ScooreBoosterSound = {
      sound.play("Powerups/Booster1", { 0.7, 0.8 }, 0), sound.play("Powerups/Booster2", { 0.7, 0.8 }, 0),
      sound.play("Powerups/Booster3", { 0.7, 0.8 }, 0),
    },
  },
  use "Prefabs/Game/PickupEffects",
  -- The only collider tagged "Player": pickups, coins, triggers and obstacles all look for it.
  object "Trigger" {
    tag = "Player",
    CapsuleCollider { isTrigger = true, radius = 2, height = 9, centre = { 0, 6.5, 1 } },
    CollisionNotifier {},
  },
  -- The two magnets' volumes, off until their power-up runs. Each reaches across all three lanes from any lane, and
  -- ahead far enough that a coin has time to fly in before the runner passes it at top speed.
  object "CoinMagnet" {
    layer = "Character",
    BoxCollider { isTrigger = true, enabled = false, size = MAGNET_SIZE, centre = MAGNET_CENTRE },
    CollisionNotifier {},
  },
  object "CoinMagnetLong" {
    layer = "Character",
    BoxCollider { isTrigger = true, enabled = false, size = LONG_MAGNET_SIZE, centre = LONG_MAGNET_CENTRE },
    CollisionNotifier {},
  },
  use "Prefabs/Effects/ReviveAura",
  -- A shower of violet stars when a mystery power-up turns out to be a board.
  object "MysteryBoardBurst" {
    at = { 0, 6, 0 },
    particles.burst {
      material = material.puff {},
      count = 28,
      lifetime = { 0.5, 0.8 },
      startSpeed = { 16, 30 },
      startSize = { 1.4, 3 },
      startColor = { palette.amethyst, palette.bubblegum },
      colorOverLife = particles.FADE_OUT,
      sizeOverLife = particles.POP,
    },
  },
  use "Prefabs/Effects/BoardCrash",
  -- Stars, leaves, dust and sparks where the runner hits something or lands.
  object "CollisionEffects" {
    CharacterFXController {
      _dizzyStarsTemplate = "Prefabs/Effects/DizzyStars",
      _starHeightOffset = 5,
      _dizzyDuration = 2,
      _bushLeavesTemplate = "Prefabs/Effects/BushLeaves",
      _leavesDuration = 1,
      _jumpRollTemplate = "Prefabs/Effects/RollDust",
      _jmupRollDespawnAddedDelay = 0.2,
      _grindSparkTemplate = "Prefabs/Effects/GrindSparks",
      _landingDustTemplate = "Prefabs/Effects/LandingDust",
    },
  },
  -- The run's timed power-ups, one of each, which the run's collection switches on and off.
  object "Powerups" {
    SuperSneakers { powerDownSound = POWER_DOWN },
    LongMagnet {},
    CoinMagnet { powerDownSound = POWER_DOWN },
    DoubleJump { powerDownSound = POWER_DOWN },
    DoubleCoins { powerDownSound = POWER_DOWN },
    DoubleScoreMultiplier { powerDownSound = POWER_DOWN },
    PlusMultiplier { powerDownSound = POWER_DOWN },
    Hoverboard {
      WaitForParticlesDelay = 0.5, powerDownSound = POWER_DOWN,
      StartSound = sound.play("Board/Start", { 0.6, 0.7 }, 0.05),
      CrashSound = sound.play("Board/Break", { 0.6, 0.7 }, 0.05),
    },
  },
}
