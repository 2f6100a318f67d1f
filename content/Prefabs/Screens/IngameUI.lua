-- The screen over a run: the score with its multiplier top right, the run's coins under it, the pause button top left.
-- It is first made after the first run has started, so it is authored as a run begins: coins "0" and multiplier "x1",
-- which the screen reads back to count the multiplier up.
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
local multiplier = ui.label "Multiplier" { style = "number", fontSize = 17, text = "x1", at = { -17, 1 }, depth = 3,
  color = { 1, 219 / 255, 0, 1 } }
local multiplierBox = ui.rounded "MultiplierBox" { radius = 9, color = palette.fade(palette.plum, 0.85),
  size = { 34, ROW - 4 }, pivot = "Right", depth = 2 }
local multiplierGroup = ui.box "MultiplierGroup" { size = { 1, 1 }, at = { -SCORE_WIDTH - 4, 0 },
  multiplierBox, multiplier }
local scoreGroup = ui.box "ScoreGroup" { size = { 1, 1 }, pin = "TopRight", at = { -SIDE, -TOP - ROW / 2 },
  scoreBox, score, multiplierGroup }

-- The coin box grows to the left from its right edge as the count gains digits; the coin sits at its left end.
local coinBox = ui.rounded "CoinBox" { radius = 9, color = INK, size = { 64, ROW }, pivot = "Right", at = { 0, 0 },
  depth = 1,
  ui.sprite "CoinIcon" { sprite = "coin", size = { 22, 22 }, pin = "Left", at = { 5, 0 }, depth = 3 },
}
local coins = ui.label "Coins" { style = "number", fontSize = 18, text = "0", pivot = "Right", at = { -8, 1 },
  depth = 3 }
local coinGroup = ui.box "CoinGroup" { size = { 1, 1 }, pin = "TopRight", at = { -SIDE, -TOP - ROW - 6 - ROW / 2 },
  coinBox, coins }

local pause = ui.button "Pause" { look = "tertiary", icon = "sign_pause", size = { 40, 40 }, pin = "TopLeft",
  at = { SIDE, -TOP + 2 }, on_click = call("IngameUI", "PauseClicked") }

-- A panel of its own, which takes the whole screen, so that its corners are the screen's.
return object "IngameUI" { Panel {},
  IngameScreen { scoreLabel = score, scoreBG = scoreBox, _multiplier = multiplierGroup, multiplierLabel = multiplier,
    multiplierBG = multiplierBox, coinLabel = coins, coinBG = coinBox, pauseButton = pause },
  scoreGroup, coinGroup, pause,
}
