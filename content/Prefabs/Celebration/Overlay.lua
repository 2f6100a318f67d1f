-- The celebration's flat parts: the reward's text, the hint and the flash, which the popup lays over its boxes and
-- prizes; the high score's panel; the effects behind a box; and the backgrounds, one pixel a unit.

local OVERLAY = "2DOVERLAY"
local STAGE = "CELEBRATION"
local WIDE = 300
-- The large titles print no wider than this: 20 units from the sides of the narrowest screen, as the award's lines.
local TITLE = 280

-- A sunburst of `rays` on a gradient from `middle` to `edge`, as tall as the tallest phone's interface.
local function sunburst(middle, edge, rays)
  local width, height = 360, 720
  local cx, cy, reach = width / 2, height * 0.42, 900
  local parts = { svg.outward("glow", { { 0, middle }, { 1, edge } }),
    svg.rect { x = 0, y = 0, width = width, height = height, fill = "url(#glow)" } }
  for index = 0, 17 do
    local from, to = (index - 0.28) * math.pi / 9, (index + 0.28) * math.pi / 9
    parts[#parts + 1] = svg.polygon {
      points = { ("%.1f,%.1f"):format(cx, cy),
        ("%.1f,%.1f"):format(cx + reach * math.cos(from), cy + reach * math.sin(from)),
        ("%.1f,%.1f"):format(cx + reach * math.cos(to), cy + reach * math.sin(to)) },
      fill = rays,
    }
  end
  return native.texture { svg = svg.document { width, height, table.unpack(parts) } }
end

local function label(name, style, size, at, more)
  local body = { style = style, size = size, at = at, maxLines = 1, text = "" }
  for key, value in pairs(more or {}) do
    body[key] = value
  end
  return ui.label(name)(body)
end

-- The reward's text, in one state a kind of reward.
-- Tall enough for two lines at its size: an unlock's title, which has no line limit, breaks onto a second line rather
-- than shrinking onto two small ones, and both lines are of about one length.
local big = label("BigLabel", "banner", { TITLE, 66 }, { 0, 0 }, { fontSize = 32, balanced = true })
-- Nearly as wide as the narrowest screen, so that a long line that must stay one line keeps a readable size.
local sub = label("SubLabel", "title", { 310, 40 }, { 0, -34 }, { fontSize = 17, maxLines = 2 })
-- Raised off the template's place, so that the second line stands clear above the double-up button and its swaying
-- sticker.
local normal = ui.box "Normal" { size = { WIDE, 90 }, at = { 0, 46 }, big, sub }
local jackpotBig = label("JackpotBig", "banner", { TITLE, 44 }, { 0, 6 }, { color = palette.sun, effectColor = palette.mahogany })
local jackpotSub = label("JackpotSub", "title", { WIDE, 36 }, { 0, -30 })
local jackpot = ui.box "MegaJackpot" { size = { WIDE, 90 }, jackpotBig, jackpotSub }
local awardTop = label("AwardTop", "title", { 280, 30 }, { 0, 38 }, { fontSize = 18 })
-- As wide as the lines above and below it: a long tier's name shrinks to keep the margin that the other titles keep
-- from the screen's sides.
local awardBig = label("AwardBig", "banner", { 280, 44 }, { 0, 4 })
local awardBottom = label("AwardBottom", "title", { 280, 30 }, { 0, -30 }, { fontSize = 18 })
local award = ui.box "Award" { size = { WIDE, 110 }, awardTop, awardBig, awardBottom }
local topTitle = label("TopRunTop", "title", { 280, 30 }, { 0, 56 }, { fontSize = 20 })
local topBig = label("TopRunBig", "banner", { TITLE, 48 }, { 0, 18 })
local topScore = label("TopRunScore", "number", { 200, 26 }, { 0, -18 }, { fontSize = 22 })
local topWeek = label("TopRunWeek", "title", { 240, 24 }, { 0, -42 }, { fontSize = 16 })
local flag = ui.sprite "Flag" { sprite = "rounded", color = palette.white, size = { 28, 20 } }
local country = ui.label "Country" { style = "title", fontSize = 16, text = "", maxLines = 1 }
local countryRow = ui.box "CountryRow" { size = { 240, 24 }, at = { 0, -66 },
  HorizontalLayout { padding = 6 }, flag, country }
local checkMark = label("CheckMark", "title", { 260, 24 }, { 0, -66 }, { fontSize = 16 })
-- Five lines under the medal: a little higher than the other states, so that the country clears the hint below.
local topRun = ui.box "TopRun" { size = { WIDE, 150 }, at = { 0, 12 }, topTitle, topBig, topScore, topWeek, countryRow, checkMark }
-- The name event's line is written twice in colours of its own, the second copy a little lower as its shadow. The
-- title's dark outline would swallow the line's dark blue letters, and none would leave the white number between them
-- faint on the pale blue background: the copy in front is rimmed in a middle blue, which both stand out from.
local wordShadow = label("WordNumberShadow", "title", { WIDE, 30 }, { 1, 18 },
  { markup = true, fontSize = 20, effect = "None" })
local wordNumber = label("WordNumber", "title", { WIDE, 30 }, { 0, 20 },
  { markup = true, fontSize = 20, effectColor = palette.boston, effectDistance = { 1.5, 1.5 } })
local word = label("Word", "banner", { TITLE, 44 }, { 0, -16 })
local characterEvent = ui.box "CharacterEvent" { size = { WIDE, 90 }, wordShadow, wordNumber, word }
-- Over the prize and under the coin box, which hangs from the screen's top edge, some 85 units under it while the
-- doubled coins count up in it; lower still by the top cut-out on a phone that has one. So the title hangs from that
-- edge too, and the line under it from the title: on a phone with cut-outs the popup lowers the title by both of them,
-- and the line goes with it. The text's layer is as large as the screen.
local DOUBLE_TITLE_FROM_TOP = 96
local doubleTitle = label("DoubleUpTitle", "banner", { TITLE, 44 }, { 0, 0 }, {
  top = { ref "RewardText", 1, -DOUBLE_TITLE_FROM_TOP },
  bottom = { ref "RewardText", 1, -DOUBLE_TITLE_FROM_TOP - 44 },
})
local doubleSub = label("DoubleUpSub", "title", { 280, 28 }, { 0, 0 },
  { fontSize = 18, top = { ref "DoubleUpTitle", 0, 2 }, bottom = { ref "DoubleUpTitle", 0, -26 } })
local doubleItem = label("DoubleUpItem", "banner", { TITLE, 44 }, { 0, 0 })
-- A doubled token's progress or a power-up's use, as wide as the second line of the normal state's, so that it keeps
-- to one line where that does; a longer line, as most languages' are, breaks in two rather than shrink out of reading.
local doubleDescription = label("DoubleUpDescription", "title", { 310, 36 }, { 0, -34 }, { fontSize = 16, maxLines = 2 })
local doubleUp = ui.box "DoubleUp" { size = { WIDE, 90 }, doubleTitle, doubleSub, doubleItem, doubleDescription }
local themes = ui.box "BoardThemes" { size = { 200, 30 }, at = { 0, -64 } }

local rewardText = object "RewardText" {
  layer = OVERLAY,
  Panel {},
  CelebrationPopupLabelTemplate {
    bigLabel = big, subLabel = sub, normalStateGO = normal, megaJackpotStateGO = jackpot, awardStateGO = award,
    topRunStateGO = topRun, characterEventStateGO = characterEvent, doubleUpEventStateGO = doubleUp,
    boardThemesObjct = themes, jackpotBigLabel = jackpotBig, jackpotSubLabel = jackpotSub,
    awardTopDescriptionLabel = awardTop, awardBigLabel = awardBig, awardBottomDescriptionLabel = awardBottom,
    doubleUpTitleLabel = doubleTitle, doubleUpSubLabel = doubleSub, doubleUpItemLabel = doubleItem,
    doubleUpDescribtionLabel = doubleDescription, topRunTopDescriptionLabel = topTitle, topRunBigLabel = topBig,
    topRunScore = topScore, topRunWeekNr = topWeek, topRunCountry = country, topRunCountryFlag = flag,
    _topRunCountryLayout = ref("CountryRow", HorizontalLayout), topRunCheckMarkText = checkMark,
    characterEventWordNumber = wordNumber, characterEventWordNumberShadow = wordShadow, characterEventWord = word,
  },
  normal, jackpot, award, topRun, characterEvent, doubleUp, themes,
}

-- "Tap to open" and "tap to continue", faded in and out by the popup. The popup puts this 223 units below the middle,
-- which on a 480-high screen leaves the label on the bottom edge: the label stands a little higher. It shows at 70%,
-- which over the sunburst would leave white letters grey: a dark pill as wide as the text, which fades with it, keeps
-- them readable, as the token counter's back does its number.
local hint = object "Hint" {
  layer = OVERLAY,
  Panel {},
  -- A little lower than the place the popup gives it, to leave room under the double-up button above it.
  ui.label "HintLabel" { style = "title", effect = "None", fontSize = 22, at = { 0, 7 }, maxLines = 1, text = "",
    color = palette.white,
    ui.rounded "Back" { radius = 16, color = palette.midnight, inset = { -16, -6, -16, -4 },
      depth = -1 },
  },
}

-- A white sheet over everything, clear until the popup flashes it.
local flash = object "Flash" {
  layer = OVERLAY,
  Panel {},
  ui.sprite "FlashSprite" { sprite = "solid", color = { 1, 1, 1, 0 }, size = { 1600, 3200 } },
}

-- The high score's panel: the title and the score at the top, the friends overtaken in the lower half. The popup
-- puts "tap to continue" 223 units under the middle, its dark pill reaching up to about 200: the brag button ends
-- clear above it, and the friend's picture keeps its frame clear of the line over it and of the name under it.
local bragTitle = label("NewHighScoreTitle", "banner", { TITLE, 44 }, { 0, 196 })
local bragScore = label("HighScore", "banner", { TITLE, 56 }, { 0, 150 }, { fontSize = 48, color = palette.sun,
  effectColor = palette.mahogany })
local justBeat = label("JustBeat", "title", { 260, 28 }, { 0, 6 }, { fontSize = 18 })
local picture = ui.box "FriendPicture" { size = { 72, 72 }, at = { 0, -55 },
  ui.rounded "Frame" { radius = 40, color = palette.white, inset = -4 },
  ui.texture "Picture" { material = "Materials/RoundPicture", inset = 0 },
}
local firstBeaten = label("FirstBeatenFriend", "title", { 240, 26 }, { 0, -109 }, { fontSize = 18 })
local beatenLeft = label("BeatenFriendsLeft", "title", { 240, 22 }, { 0, -131 }, { fontSize = 14 })
local brag = ui.button "BragButton" { look = "special", text = "BRAG", size = { 150, 40 }, at = { 0, -164 },
  on_click = call("BragCelebration", "BragBtnClicked") }
-- Between the score and the runner's head, which the runner's end place leaves free on every screen.
local compete = ui.button "CompeteButton" { look = "tertiary", text = "COMPETE", size = { 200, 40 }, at = { 0, 84 },
  on_click = call("BragCelebration", "LoginToFacebookBtnClicked") }
local noFriends = ui.box "NoFriends" { size = { 10, 10 }, compete }
local gcFriends = ui.box "GameServiceFriends" { size = { 10, 10 } }
local allFriends = ui.box "AllFriends" { size = { 10, 10 }, brag }
local bragPanel = object "BragCelebration" {
  layer = OVERLAY,
  Panel { depth = 32 },
  BragCelebrationHandler {
    _noFriendsStateGo = noFriends, _gcFriendsStateGo = gcFriends, _allFriendsStateGo = allFriends,
    _friendPicture = picture, _friendPictureTexture = ref("Picture", TextureWidget), _newHighScoreTopTitle = bragTitle,
    _highScoreLabel = bragScore, _justBeatLabel = justBeat, _firstBeatenFriendLabel = firstBeaten,
    _beatenFriendsLeftLabel = beatenLeft, _bragButtonTitle = ref("BragButton/Face/Label", Label),
    _competeWithFriendsButtonTitle = ref("CompeteButton/Face/Label", Label), _bragGo = brag,
  },
  bragTitle, bragScore, justBeat, picture, firstBeaten, beatenLeft, noFriends, gcFriends, allFriends,
}

-- A soft halo that fades in behind a box or a can; the box effect's glow takes its tint.
local function halo(name, radius, color)
  return object(name) {
    layer = STAGE,
    SuperMysteryBoxEffect { glowRenderers = { ref("Halo", MeshRenderer) } },
    object "Halo" {
      MeshRenderer { materials = { material.additive {} }, mesh = shapes.mesh {
        shapes.cone { radius = radius, height = 0, sides = 24, turn = { 90, 0, 0 }, color = palette.fade(color, 0.12),
          glows = true },
        shapes.extrusion { outline = shapes.star(8, radius * 1.3, radius * 0.3), depth = 0.1, at = { 0, 0, 1 },
          color = palette.fade(color, 0.3), glows = true },
      } },
    },
  }
end

return resources {
  ["Prefabs/Celebration/RewardText"] = rewardText,
  ["Prefabs/Celebration/Hint"] = hint,
  ["Prefabs/Celebration/Flash"] = flash,
  ["Prefabs/Celebration/BragCelebration"] = bragPanel,
  ["Prefabs/Celebration/BoxEffect"] = halo("BoxEffect", 95, palette.orange),
  ["Prefabs/Celebration/RoundGlow"] = halo("RoundGlow", 80, palette.glow),
  ["Textures/Celebration/Normal"] = sunburst(palette.glow, palette.orange, palette.fade(palette.white, 0.22)),
  ["Textures/Celebration/Awards"] = sunburst(palette.lavender, palette.amethyst, palette.fade(palette.white, 0.2)),
  ["Textures/Celebration/WeeklyHunt"] = sunburst(palette.pink, palette.bubblegum, palette.fade(palette.white, 0.18)),
  ["Textures/Celebration/CharacterEvent"] = sunburst(palette.sky, palette.boston, palette.fade(palette.white, 0.2)),
  ["Textures/Celebration/Stripe"] = native.texture { svg = svg.document { 8, 90,
    svg.rect { x = 1, y = 1, width = 6, height = 88, rx = 3, fill = palette.white } } },
}
