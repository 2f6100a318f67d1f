-- The runner's rendering, for the runner's object beside its `Character`, and the clips of the guard and his dog:
--
--     object "Character" { Character { ... }, runner.rendering() }
--     object "Enemies" { runner.guard { distanceToCharacterMin = 20 }, use "Enemies/EnemiesRig" }
--
-- Each role lists the clips that it picks from, by the names of RunnerClips.lua. A board's moves come in pairs, one
-- clip for the rider and one of the same name for the board, which `runner.board_rendering()` gives to a board.

local runner = {}

local function clips(...)
  local list = {}
  for _, name in ipairs { ... } do
    table.insert(list, "Characters/Runner/" .. name)
  end
  return list
end

runner.MODEL = "Characters/RunnerModel"

runner.CLIPS = {
  topMenu = clips "idlePaint",
  introRun = clips "introRun",
  run = clips("run", "run2", "run3", "run4_long"),
  jump = clips "jump",
  hangtime = clips "hangtime",
  doubleJump = clips "jump",
  doubleHangtime = clips "hangtime",
  landing = clips "landing",
  dodgeLeft = clips "dodgeLeft",
  dodgeRight = clips "dodgeRight",
  roll = clips "roll",
  hitMid = clips "death_bounce",
  hitUpper = clips "death_upper",
  hitLower = clips "death_lower",
  hitMoving = clips "death_movingTrain",
  stumble = clips "stumble",
  stumbleMix = clips "stumbleMix",
  stumbleDeath = clips "stumbleFall",
  stumbleLeftSide = clips "stumbleLeftSide",
  stumbleRightSide = clips "stumbleRightSide",
  stumbleLeftCorner = clips "stumbleCornerLeft",
  stumbleRightCorner = clips "stumbleCornerRight",
  holdMagnet = clips "hold_magnet",
}

function runner.rendering(fields)
  local rendering = {
    defaultAnimations = runner.CLIPS,
    SuperSneaksAnimations = { run = clips "superRun" },
    jetpackAnimations = {
      run = clips "jetpackFly", dodgeLeft = clips "jetpackDodgeLeft", dodgeRight = clips "jetpackDodgeRight",
      turboHeadstart1 = clips "jetpackTurbo1", turboHeadstart2 = clips "jetpackTurbo2",
    },
    pogostickClips = {
      run = clips "pogoBounce", hangtime = clips "pogoHangtime", dodgeLeft = clips "pogoDodgeLeft",
      dodgeRight = clips "pogoDodgeRight",
    },
    characterModelTemplate = runner.MODEL,
    characterRenderingEffectsTemplate = "Prefabs/Game/RunnerEffects",
    teleboardWarpTemplate = "Prefabs/Game/TeleboardWarp",
    -- Every renderer of the runner wears it while a teleport board hops: a swelling, fading glow.
    teleboardFXMaterial = material.teleport { tint = palette.turquoise },
    -- The jetpack's exhaust tilts back and stretches as a fly-ahead gathers pace, most of the way in its first half.
    jetpackParticleOffsetCurve = { keys = { { 0, 0, 0, 2 }, { 0.5, 0.8, 0.8, 0.8 }, { 1, 1, 0, 0 } } },
  }
  for key, value in pairs(fields or {}) do
    rendering[key] = value
  end
  return CharacterRendering(rendering)
end

-- The board halves of the pairs, named as the rider's halves are, so that the board mirrors each move.
local function pair(name)
  return { { characterAnimationClip = "Characters/Runner/" .. name, hoverboardAnimationClip = "Characters/Board/" .. name } }
end

-- The moves of a board that has none of its own, and the board's player that they play on: the plain board carries
-- it, and every board without pairs of its own borrows them.
function runner.board_rendering()
  return {
    ClipPlayer { defaultClip = "Characters/Board/h_idle" },
    HoverboardRendering {
      defaultHoverboardAnimation = "Characters/Board/h_idle",
      runAnimations = pair "h_run",
      landAnimations = pair "h_landing",
      jumpAnimations = pair "h_jump",
      hangtimeAnimations = pair "h_hangtime",
      rollAnimations = pair "h_roll",
      dodgeLeftAnimations = pair "h_dodgeLeft",
      dodgeRightAnimations = pair "h_dodgeRight",
      grindAnimations = pair "h_Grind1",
      grindLandAnimations = pair "h_Grind1_land",
      getOnBoardAnimations = pair "h_getOn",
    },
  }
end

local function guard(...)
  local list = {}
  for _, name in ipairs { ... } do
    table.insert(list, "Enemies/Guard/Guard_" .. name)
  end
  return list
end

local function dog(...)
  local list = {}
  for _, name in ipairs { ... } do
    table.insert(list, "Enemies/Dog/Dog_" .. name)
  end
  return list
end

runner.GUARD_CLIPS = {
  introGuard = guard "Intro", introDog = dog "Intro",
  runGuard = guard "Run", runDog = dog "Run",
  jumpGuard = guard "Jump", jumpDog = dog "Jump",
  hangtimeGuard = guard "Hangtime", hangtimeDog = dog "Hangtime",
  landingGuard = guard "Landing", landingDog = dog "Landing",
  dodgeLeftGuard = guard "DodgeLeft", dodgeLeftDog = dog "DodgeLeft",
  dodgeRigthGuard = guard "DodgeRight", dodgeRightDog = dog "DodgeRight",
  rollGuard = guard "Roll", rollDog = dog "Roll",
  catchupGuard = guard "CatchUp",
  deathByTrainGuard = guard "DeathByTrain", deathByTrainDog = dog "DeathByTrain",
}

-- The pair closes in for 20 frames at 25 a second (the guard's lunge) before the runner is lifted, and the end-of-run
-- screen waits for the guard's stern look at the camera.
local function catch(side)
  return {
    {
      avatar = "Characters/Runner/caught" .. side, guard = "Enemies/Guard/Guard_Catch" .. side,
      dog = "Enemies/Dog/Dog_Catch" .. side, catchAvatarAnimationPlayOffset = 20, waitTimeBeforeScreen = 1.5,
    },
  }
end

function runner.guard(fields)
  local following = { defaultAnimations = runner.GUARD_CLIPS, caughtLeft = catch "Left", caughtRight = catch "Right" }
  for key, value in pairs(fields or {}) do
    following[key] = value
  end
  return FollowingGuard(following)
end

return runner
