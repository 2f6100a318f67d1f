-- The runner's model: the shared rig, worn by Slick, with the blob shadow and the props that the run hands her.
-- The runner's rendering (kit/runner.lua) builds it under the runner.

local SPRAY_STROKES = {}
for _, stroke in ipairs { { 5, 29 }, { 114, 150 }, { 207, 247 }, { 271, 295 }, { 304, 312 }, { 518, 534 } } do
  table.insert(SPRAY_STROKES, { clip = "idlePaint", KeyFrame = stroke[1], state = true })
  table.insert(SPRAY_STROKES, { clip = "idlePaint", KeyFrame = stroke[2], state = false })
end

return object "RunnerModel" {
  CharacterModel {
    _rigTemplate = "Characters/Slick",
    _rigController = ref "Rig",
    _shadowTemplate = "Characters/TrackShadow",
    _sprayCanTemplate = "Characters/Props/SprayCan",
    _coinMagnetTemplate = "Characters/Props/CoinMagnet",
    _jetpackTemplate = "Characters/Props/Jetpack",
    _pogostickTemplate = "Characters/Props/Pogostick",
    _focusPoint = ref "EyeFocus",
    focusPoint = ref "LookAt",
  },
  -- The sounds at frames of the runner's clips. Footsteps vary little, so that the run keeps an even beat.
  RunnerAnimPlayer {
    run__LeftFoot = sound.play("Runner/StepLeft", { 0.3, 0.42 }, 0.08),
    run__RightFoot = sound.play("Runner/StepRight", { 0.3, 0.42 }, 0.08),
    superRun__LeftFoot = sound.play("Runner/SuperStepLeft", { 0.4, 0.5 }, 0.05),
    superRun__RightFoot = sound.play("Runner/SuperStepRight", { 0.4, 0.5 }, 0.05),
    groundLeft = sound.play("Runner/PushLeft", { 0.35, 0.45 }),
    groundRight = sound.play("Runner/PushRight", { 0.35, 0.45 }),
    jump = sound.play("Runner/Jump"),
    superJump = sound.play("Runner/SuperJump", { 0.6, 0.7 }, 0.05),
    roll = sound.play("Runner/Roll"),
    landing = sound.play("Runner/Landing"),
    h_roll = sound.play("Board/Duck"),
    h_kick = sound.play("Board/Kick"),
    h_miniKick = sound.play("Board/MiniKick"),
    h_long = sound.play("Board/SpinLong"),
    h_mid = sound.play("Board/SpinMid"),
    h_short = sound.play("Board/SpinShort"),
    h_landingGrind = sound.play("Board/LandingGrind"),
    idlePaintSpray = sound.play("Runner/PaintSpray", { 0.3, 0.4 }),
    idlePaintSprayHigh = sound.play("Runner/PaintSprayHigh", { 0.3, 0.4 }),
    idlePaintShake = sound.play("Runner/PaintShake", { 0.3, 0.4 }),
    deathMovingTrain = sound.play("Runner/HitByTrain", { 0.6, 0.7 }, 0.05),
    deathBodyfall = sound.play("Runner/BodyFall", { 0.55, 0.65 }, 0.05),
  },
  RunnerAnimation {},
  -- The spray can's mist, on while the can sweeps across the wall in the menu's painting clip.
  KeyframeBehaviour { Actions = SPRAY_STROKES },
  object "Rig" {},
  object "EyeFocus" { at = { 0, 9.4, 40 } },
  object "LookAt" { at = { 0, 9.4, 40 } },
}
