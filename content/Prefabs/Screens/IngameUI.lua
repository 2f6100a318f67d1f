-- The screen over a run: the score with its multiplier top right, the run's coins under it with the next score to beat
-- beside them, the pause button top left with the weekly hunt's tokens beside it, the boost dials under the coins'
-- row, the boost buttons that slide in on the left, and the power-up timers at the bottom. It is first made after the
-- first run has started, so it is authored as a run begins: dials hidden, coins "0" and multiplier "x1", which the
-- screen reads back to count the multiplier up.
local TOP, SIDE = 10, 8
local ROW = 30
local SCORE_WIDTH = 100  -- Six digits; the screen widens it by 11 for each one more.
local INK = palette.fade(palette.midnight, 0.55)

-- The score's group hangs from the screen's top right corner. Its parts are placed from that corner, so that the
-- screen can move the label and the multiplier left as the box grows to the left.
local scoreBox = ui.rounded "ScoreBox" { radius = 9, color = INK, size = { SCORE_WIDTH, ROW }, pivot = "Right",
  at = { 0, 0 }, depth = 1 }
local score = ui.label "Score" { style = "number", fontSize = 20, text = "000000", pivot = "Left",
  at = { -SCORE_WIDTH + 7, 1 }, depth = 3 }
local multiplierBox = ui.rounded "MultiplierBox" { radius = 9, color = palette.fade(palette.plum, 0.85),
  size = { 34, ROW - 4 }, pivot = "Right", depth = 2 }
-- Its sides follow the box, which widens to the left for "x10" and more.
local multiplier = ui.label "Multiplier" { style = "number", fontSize = 17, text = "x1", size = { 34, ROW - 4 },
  alignment = "Centre", depth = 3, color = { 1, 219 / 255, 0, 1 },
  left = { multiplierBox, 0, 0 }, right = { multiplierBox, 1, 0 }, bottom = { multiplierBox, 0, 0 },
  top = { multiplierBox, 1, 2 } }
local multiplierGroup = ui.box "MultiplierGroup" { size = { 1, 1 }, at = { -SCORE_WIDTH - 4, 0 },
  multiplierBox, multiplier }
local scoreGroup = ui.box "ScoreGroup" { size = { 1, 1 }, pin = "TopRight", at = { -SIDE, -TOP - ROW / 2 },
  scoreBox, score, multiplierGroup }

-- The coin box grows to the left from its right edge as the count gains digits; the coin sits at its left end. The
-- coin is the box's neighbour, not its child, or it would take the box's see-through dark.
local coinBox = ui.rounded "CoinBox" { radius = 9, color = INK, size = { 64, ROW }, pivot = "Right", at = { 0, 0 },
  depth = 1 }
local coinIcon = ui.sprite "CoinIcon" { sprite = "coin", depth = 3,
  left = { coinBox, 0, 5 }, right = { coinBox, 0, 27 }, bottom = { coinBox, 0, 4 }, top = { coinBox, 1, -4 } }
local coins = ui.label "Coins" { style = "number", fontSize = 18, text = "0", pivot = "Right", at = { -8, 1 },
  depth = 3 }
local coinGroup = ui.box "CoinGroup" { size = { 1, 1 }, pin = "TopRight", at = { -SIDE, -TOP - ROW - 6 - ROW / 2 },
  coinBox, coinIcon, coins }

local pause = ui.button "Pause" { look = "tertiary", icon = "sign_pause", size = { 40, 40 }, pin = "TopLeft",
  at = { SIDE, -TOP + 2 }, on_click = call("IngameUI", "PauseClicked") }
-- Only debug builds show it: it stops and starts the clock without the pause screen.
local debugPause = ui.button "DebugPause" { look = "unavailable", icon = "sign_pause", size = { 32, 32 },
  pin = "TopLeft", at = { SIDE + 46, -TOP - 2 }, active = false, on_click = call("IngameUI", "ToggleDebugPauseTimescale") }

-- The weekly hunt's tokens: collected of those wanted. The screen stretches the plate to the count and puts the
-- counter in its place beside the pause button; the plate and the token place themselves.
local huntPlate = ui.rounded "HuntPlate" { radius = 9, color = INK, size = { 60, ROW - 4 }, pivot = "Left", depth = 1,
  WeeklyHuntIconPositioning { _placement = "IngameCounterBackground" } }
local huntToken = ui.sprite "HuntToken" { sprite = "hunt_token", size = { 31, 31 }, pivot = "Bottom", depth = 2,
  WeeklyHuntIconPositioning { _placement = "IngameCounter" } }
local huntAmount = ui.label "HuntAmount" { style = "number", fontSize = 16, text = "0/0", pivot = "Left", at = { 0, 1 },
  depth = 3 }
local huntCounter = ui.box "HuntCounter" { size = { 1, 1 }, at = { 100, -7 }, active = false,
  huntPlate, huntToken, huntAmount }
local huntCorner = ui.box "HuntCorner" { size = { 1, 1 }, pin = "TopLeft", at = { 0, -TOP - ROW / 2 + 2 }, huntCounter }

-- A boost button: the consumable's picture on a dark tile, the count owned in its corner and a glow behind that calls
-- for a tap. It waits out of view; the helper slides it in.
local function boostButton(name, kind, icon, at)
  return ui.box(name) { size = { 56, 56 }, at = at, touch = true,
    SlideinPowerupButton { buttonType = kind, trigger = "OnClick", _background = ref "Tile", _headstartModel = false },
    ui.rounded "Glow" { radius = 18, color = { 1, 1, 1, 0 }, size = { 66, 66 }, depth = 10 },
    ui.rounded "Tile" { radius = 15, color = { 0, 0, 0, 0.5 }, size = { 56, 56 }, depth = 11 },
    ui.sprite "Icon" { sprite = icon, size = { 40, 40 }, at = { 0, 2 }, depth = 12 },
    ui.label "Amount" { style = "number", fontSize = 14, text = "0", size = { 40, 18 }, alignment = "Right",
      pin = "BottomRight", at = { -5, 2 }, depth = 13 },
  }
end
local booster = boostButton("ScoreBoosterButton", "scorebooster", "icon_upgrades_scorebooster", { -100, 160 })
local headstart = boostButton("HeadstartButton", "headstart", "icon_upgrades_headstart2000", { -100, 60 })
local boostButtons = ui.box "BoostButtons" { size = { 1, 1 }, pin = "BottomLeft",
  SlideinPowerupHelper { _powerup1 = booster, _powerup2 = headstart,
    _powerup1Collider = ref("ScoreBoosterButton", BoxCollider), _powerup2Collider = ref("HeadstartButton", BoxCollider),
    _powerup1AmountLabel = ref "ScoreBoosterButton/Amount", _powerup2AmountLabel = ref "HeadstartButton/Amount",
    _powerup1Glow = ref "ScoreBoosterButton/Glow", _powerup2Glow = ref "HeadstartButton/Glow" },
  booster, headstart,
}

-- The running power-ups' timers, from the bottom corners up.
local timers = ui.box "PowerupTimers" { inset = 0, UIPowerupHandler { PowerupPrefab = "Prefabs/Ingame/PowerupTimer" } }

-- A boost dial: three gears in an arc over a needle. Authored hidden, as the screen leaves it between boosts; the
-- head start's gears climb from the left to the top, and the score booster's from the right. They hang under the
-- coins' row, whose next score to beat reaches over them once the count has a few digits.
local DIAL = 58
local CHALLENGER_HEIGHT = 36
local DIAL_TOP = TOP + ROW + 6 + CHALLENGER_HEIGHT + 4
local GEAR_ANGLES = { 69, 41, 12 }  -- The head start's needle for gears 1 to 3; the score booster's mirrors it.
local function dial(name, x, mirrored)
  local side = mirrored and -1 or 1
  local backgrounds, counts, glows, parts = {}, {}, {}, {}
  for gear = 1, 3 do
    -- Where the needle points at that gear: it turns about its hub, anticlockwise from straight up.
    local angle = math.rad(GEAR_ANGLES[gear] * side)
    local at = { math.floor(-math.sin(angle) * 25 + 0.5), math.floor(math.cos(angle) * 25 + 0.5) - 12 }
    glows[gear] = ui.sprite(name .. "Glow" .. gear) { sprite = "disc", color = { 1, 1, 1, 0 }, size = { 40, 46 },
      scale = { 0.4, 0.4, 1 }, at = at, depth = 5 }
    backgrounds[gear] = ui.sprite(name .. "Gear" .. gear) { sprite = "disc", color = { 0, 0, 0, 0.4 },
      size = { 14, 14 }, at = at, depth = 6 }
    counts[gear] = ui.label(name .. "Count" .. gear) { style = "number", fontSize = 10, text = tostring(gear),
      at = { at[1], at[2] + 1 }, depth = 7, effect = "Shadow" }
    parts[#parts + 1] = { glows[gear], backgrounds[gear], counts[gear] }
  end
  local base = ui.sprite(name .. "Base") { sprite = "dial_face", color = palette.slate, size = { DIAL, DIAL },
    depth = 4 }
  local needle = ui.box(name .. "Needle") { size = { 1, 1 }, at = { 0, -12 }, turn = { 0, 0, 74 * side },
    ui.rounded "Hand" { radius = 2, color = palette.white, size = { 4, 20 }, at = { 0, 9 }, depth = 8 },
    ui.sprite "Hub" { sprite = "disc", color = palette.midnight, size = { 8, 8 }, depth = 9 },
  }
  local root = ui.box(name) { size = { DIAL, DIAL }, pin = "TopLeft", at = { x, -DIAL_TOP }, active = false,
    base, parts, needle }
  return root, { root = root, indicator = needle, gearBackgrounds = backgrounds, gearCounts = counts,
    gearGlows = glows, baseTexture = base, panel = root }
end
local headstartDial, headstartParts = dial("HeadstartDial", SIDE, false)
local boosterDial, boosterParts = dial("ScoreBoosterDial", SIDE + DIAL + 6, true)

-- The next score to beat, on the coins' row: a friend's face or the player's own, whose score it is, and the points
-- still missing. It slides in from the right and drops away once passed; its component places it from its corner,
-- which keeps its right edge just left of the coin box as the count widens it. The row is as high as it can be, under
-- the score: at the top of a super sneakers jump the runner's head rises to a fifth of the screen's height from the
-- top, which on a 4:3 screen is 94 units down, and the panel ends at 82.
local CHALLENGER_Y = -78
local CHALLENGER_RIGHT = 56  -- From the panel's middle to the right end of its background.
local CHALLENGER_GAP = 4
local CHALLENGER_DROP = 12  -- How far the passed panel sinks while it fades.
local challengerFace = native.texture { svg = require("sprites.social").avatar_dummy }
-- The corner stands where the panel's middle is, raised by the panel's own drop. Under it the panel is cut off at the
-- coin box's left edge, so that it slides in from under the coins, not over them, and a background that widens for a
-- long number ends there. Once passed, it fades while it sinks by the room between its row and the jumping runner's
-- head on a 4:3 screen (94 - 82 units), so that it never passes over her; the cut ends where the sinking does, and so
-- never slices the fading panel along a line in mid-air.
local cornerX = -CHALLENGER_GAP - CHALLENGER_RIGHT
local cornerY = -CHALLENGER_HEIGHT / 2 - CHALLENGER_Y
local CLIP_LEFT, CLIP_RIGHT = -400, -cornerX
local CLIP_BOTTOM, CLIP_TOP = CHALLENGER_Y - CHALLENGER_HEIGHT / 2 - CHALLENGER_DROP, CHALLENGER_Y + CHALLENGER_HEIGHT
local challenger = ui.box "ChallengerCorner" {
  left = { coinBox, 0, cornerX - 1 }, right = { coinBox, 0, cornerX + 1 },
  bottom = { coinBox, 1, cornerY - 1 }, top = { coinBox, 1, cornerY + 1 },
  object "Cut" {
    Panel { clips = true, depth = 1, clipCentre = { (CLIP_LEFT + CLIP_RIGHT) / 2, (CLIP_BOTTOM + CLIP_TOP) / 2 },
      clipSize = { CLIP_RIGHT - CLIP_LEFT, CLIP_TOP - CLIP_BOTTOM } },
    ui.box "Challenger" { size = { 1, 1 }, at = { 150, CHALLENGER_Y },
      FriendGhostHandler { helper = ref("Challenger", FriendGhostHelper), dummyImage = challengerFace },
      FriendGhostHelper { background = ref("Background", Sprite), frame = ref("Frame", Sprite),
        points = ref("Points", Label), scoreType = ref("ScoreType", Label), picture = ref("Picture", TextureWidget),
        competitorIcon = ref("CompetitorIcon", Sprite), _resetPosition = { 150, CHALLENGER_Y, 0 },
        _activePosition = { 0, CHALLENGER_Y, 0 }, _moveOutPosition = { 0, CHALLENGER_Y - CHALLENGER_DROP, 0 } },
      ui.rounded "Background" { radius = 11, color = INK, size = { 84, CHALLENGER_HEIGHT - 2 }, at = { 14, 0 },
        depth = 1 },
      ui.rounded "Frame" { radius = CHALLENGER_HEIGHT / 2, color = palette.white,
        size = { CHALLENGER_HEIGHT, CHALLENGER_HEIGHT }, at = { -36, 0 }, depth = 2 },
      ui.texture "Picture" { texture = challengerFace, material = "Materials/RoundPicture",
        size = { CHALLENGER_HEIGHT - 6, CHALLENGER_HEIGHT - 6 }, at = { -36, 0 }, depth = 3 },
      ui.sprite "CompetitorIcon" { sprite = "icon_friends", color = palette.sun, size = { 16, 16 }, at = { -23, -12 },
        depth = 4 },
      ui.label "ScoreType" { style = "number", fontSize = 11, text = "High Score", at = { 14, 8 }, depth = 4 },
      ui.label "Points" { style = "number", fontSize = 18, text = "0", at = { 14, -6 }, depth = 4 },
    },
  },
}

-- Everything stands in one frame that fills the screen, so that it can keep clear of a cut-out.
local frame = ui.box "Frame" { inset = 0,
  scoreGroup, coinGroup, pause, debugPause, huntCorner, headstartDial, boosterDial, timers, boostButtons, challenger }

-- A panel of its own, which takes the whole screen, so that its corners are the screen's.
return object "IngameUI" { layer = "2DGUI", Panel {},
  IngameScreen { scoreLabel = score, scoreBG = scoreBox, _multiplier = multiplierGroup, multiplierLabel = multiplier,
    multiplierLabelAnchor = multiplier, multiplierBG = multiplierBox, coinLabel = coins, coinBG = coinBox,
    slideinPowerupHelper = ref("BoostButtons", SlideinPowerupHelper), pauseButton = pause,
    debugPauseButton = debugPause, _widgetFrames = { ref("Frame", Widget) }, _weeklyHuntCounter = huntCounter,
    _huntAmountLabel = huntAmount, _huntLabelBg = huntPlate, _huntIcon = huntToken,
    _huntBgPositioning = ref("HuntPlate", WeeklyHuntIconPositioning), _hoverboardClickingAnimationHelperPrefab = false,
    _hoverboardClickAnimationAnchor = false, _turboHeadstartDial = headstartParts, _scoreBoosterDial = boosterParts },
  frame,
}
