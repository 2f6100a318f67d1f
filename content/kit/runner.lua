-- The runner's rendering, for the runner's object beside its `Character`:
--
--     object "Character" { Character { ... }, runner.rendering() }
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

return runner
