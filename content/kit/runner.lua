-- The runner's rendering, for the runner's object beside its `Character`, and the clips of the guard and his dog:
--
--     object "Character" { Character { ... }, runner.rendering() }
--     object "Enemies" { runner.guard { distanceToCharacterMin = 20 }, use "Enemies/EnemiesRig" }
--
-- Each role lists the clips that it picks from, by the names of RunnerClips.lua. Flights and the pogo stick have no
-- clips of their own yet, so they borrow the airborne ones.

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
      run = clips "hangtime", dodgeLeft = clips "dodgeLeft", dodgeRight = clips "dodgeRight",
      turboHeadstart1 = clips "dodgeRight", turboHeadstart2 = clips "dodgeLeft",
    },
    pogostickClips = {
      run = clips "hangtime", hangtime = clips "hangtime", dodgeLeft = clips "dodgeLeft", dodgeRight = clips "dodgeRight",
    },
    characterModelTemplate = runner.MODEL,
  }
  for key, value in pairs(fields or {}) do
    rendering[key] = value
  end
  return CharacterRendering(rendering)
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
