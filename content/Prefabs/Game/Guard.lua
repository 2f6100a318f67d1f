-- The guard and his dog, who chase the runner a few metres behind, close in when she stumbles and grab her at the end.
local function guard(name)
  return { "Enemies/Guard/Guard_" .. name }
end
local function dog(name)
  return { "Enemies/Dog/Dog_" .. name }
end

-- Both ways of being caught: the pair closes in for a few frames before the runner's own clip starts.
local function catch(side)
  return {
    {
      avatar = "Characters/Runner/caught" .. side,
      guard = "Enemies/Guard/Guard_Catch" .. side,
      dog = "Enemies/Dog/Dog_Catch" .. side,
      catchAvatarAnimationPlayOffset = 4,
      waitTimeBeforeScreen = 1.2,
    },
  }
end

return object "Enemies" {
  layer = "Guard",
  FollowingGuard {
    defaultAnimations = {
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
    },
    caughtLeft = catch "Left",
    caughtRight = catch "Right",
  },
  use "Enemies/EnemiesRig" {
    EnemiesRig { _guardAnimation = ref("Guard", ClipPlayer), _dogAnimation = ref("Dog", ClipPlayer) },
  },
}
