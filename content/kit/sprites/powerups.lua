-- The power-ups' small pictures of a run: on the timers at the bottom of the screen and on the boost buttons. Each is a
-- chunky shape in its pickup's colours with a dark outline and a soft drop, 28 units square, readable at a glance.

local INK = icons.INK
local icon, path, rect, circle, glint, stroked = icons.icon, icons.path, icons.rect, icons.circle, icons.glint,
  icons.stroked
local board, coin, flatten = icons.board, icons.coin, icons.flatten

local sprites = {}

-- The round plates that the timers' icons stand on, in their own colours: the tint is left white, so that a board's
-- cooldown can blink them grey.
local function plate(face, rim)
  return svg.document { 32, 32, padding = -1,
    svg.circle { cx = 16, cy = 16, r = 15.5, fill = INK },
    svg.circle { cx = 16, cy = 16, r = 13.8, fill = rim },
    svg.circle { cx = 16, cy = 16.6, r = 11.6, fill = palette.darker(face, 0.3) },
    svg.circle { cx = 16, cy = 16, r = 11.2, fill = face },
  }
end
sprites.powerup_plate = plate(palette.push, palette.white)
sprites.powerup_plate_mystery = plate(palette.amethyst, palette.lavender)

-- The face of a boost dial: a dark bezel with ticks round a face that takes the dial's colour.
sprites.dial_face = svg.document { 66, 66, padding = -1,
  svg.circle { cx = 33, cy = 34.5, r = 32, fill = palette.fade(INK, 0.35) },
  svg.circle { cx = 33, cy = 33, r = 32, fill = INK },
  svg.circle { cx = 33, cy = 33, r = 27.5, fill = palette.white },
  svg.circle { cx = 33, cy = 36, r = 22, fill = palette.fade(INK, 0.12) },
  svg.path { d = "M13 46 A22 22 0 1 1 53 46", fill = "none", stroke = palette.fade(INK, 0.45), stroke_width = 2.2,
    stroke_dasharray = "1.5 6" },
}

-- The weekly hunt's token: a blue medal with a gold star.
sprites.hunt_token = svg.document { 32, 32, padding = -1,
  svg.circle { cx = 16, cy = 17, r = 14.5, fill = palette.fade(INK, 0.35) },
  svg.circle { cx = 16, cy = 16, r = 14.5, fill = INK },
  svg.circle { cx = 16, cy = 16, r = 12.6, fill = palette.sun },
  svg.circle { cx = 16, cy = 16, r = 10, fill = palette.boston },
  svg.polygon { points = svg.star_points(16, 16.6, 5, 7, 3.6), fill = palette.sun, stroke = palette.yolk,
    stroke_width = 1, paint_order = "stroke" },
  glint "M7.5 12 Q9 7.6 13 6.2",
}

-- Two tanks on straps, flames under them.
local JETPACK = {
  path("M9 22 Q10.5 26.5 12 22 Z M16 22 Q17.5 26.5 19 22 Z", palette.orange),
  rect(6.5, 5, 7.5, 17, 3.7, palette.ruby),
  rect(14, 5, 7.5, 17, 3.7, palette.ruby),
  rect(6.5, 11, 15, 3.4, 1.2, palette.smoke),
  glint "M8.8 7.5 V11",
  glint "M16.3 7.5 V11",
}

-- A high-top with a wing at its heel.
local SNEAKERS = {
  path("M3.5 11 Q2 7 6.5 8.5 L10 10 L7.5 12 Z", palette.white),
  path("M6 8 L13 8 Q14 13 18 14.5 L23 16 Q26 17 25.5 20 L6 20 Z", palette.spring),
  rect(5, 19.5, 21.5, 3.6, 1.8, palette.white),
  svg.path { d = "M11 11.5 L14 11 M12 14 L15.2 13.4", fill = "none", stroke = palette.white, stroke_width = 1.5 },
  glint "M8 10 L8 16",
}

-- A horseshoe magnet with steel tips.
local MAGNET = {
  path("M5 5 H11 V14 Q11 18 14 18 Q17 18 17 14 V5 H23 V14 Q23 24 14 24 Q5 24 5 14 Z", palette.ruby),
  rect(5, 3.5, 6, 4.5, 1, palette.chrome),
  rect(17, 3.5, 6, 4.5, 1, palette.chrome),
  glint "M7.5 11 V15 Q8 20 12 21.5",
}

-- A two and a times sign.
local DOUBLE_SCORE = {
  stroked("M4.5 10 Q5 5 9.5 5 Q14 5 14 9.5 Q14 13 5 22 H14.5", palette.lime),
  stroked("M17.5 13 L24 21 M24 13 L17.5 21", palette.white, 3),
}

-- A board of the player's own.
local HOVERBOARD = board(palette.push, palette.sun)

-- Any board: one with a question on it.
sprites.icon_random_board = icon(flatten(board(palette.amethyst, palette.lavender), {
  stroked("M12 5.5 Q12 2.5 15 2.5 Q18 2.5 18 5 Q18 7 15.5 8 V9.5", palette.sun, 2.4),
}))

-- A rocket, nose up, on a flame.
local HEADSTART = {
  path("M11 20 Q14 27.5 17 20 Z", palette.orange),
  path("M8.5 21 L8.5 16 L11 13 Z M19.5 21 L19.5 16 L17 13 Z", palette.ruby),
  path("M14 2.5 Q20 7 19 14 L18 21 H10 L9 14 Q8 7 14 2.5 Z", palette.white),
  circle(14, 11, 2.6, palette.smurf),
  path("M10.8 6 Q14 3.2 17.2 6 Z", palette.ruby),
}

-- A gauge with its needle up in the red.
local SCOREBOOSTER = {
  path("M3 19 A11 11 0 0 1 25 19 Z", palette.push),
  svg.path { d = "M6.5 17 A7.5 7.5 0 0 1 21.5 17", fill = "none", stroke = palette.white, stroke_width = 2.4,
    stroke_dasharray = "2.5 2.2" },
  stroked("M14 19 L20 10.5", palette.sun, 2.4),
  circle(14, 19, 2.8, palette.ruby),
  rect(3, 19, 22, 4, 1.6, palette.peacock),
}

-- The mystery box: purple with a gold question mark.
local MYSTERY_BOX = {
  rect(4.5, 6, 19, 18, 3.5, palette.amethyst),
  rect(3.5, 5, 21, 5.5, 2, palette.lavender),
  stroked("M11 14 Q11 11.5 14 11.5 Q17 11.5 17 14 Q17 16 14.5 17 V18.5", palette.sun, 2.4),
  circle(14.5, 21.6, 0.6, palette.sun),
}

-- Two coins, one over the other.
local DOUBLE_COINS = flatten(coin(10.5, 11, 7), coin(17.5, 17, 7))

-- Two chevrons pointing up.
local DOUBLE_JUMP = {
  stroked("M6 14 L14 6.5 L22 14", palette.turquoise),
  stroked("M6 22 L14 14.5 L22 22", palette.turquoise),
}

-- Plus ten.
local PLUS_TEN = {
  icons.figures {
    { "M2.8 14 H8.6 M5.7 11.1 V16.9", palette.bubblegum, 2.6 },
    { "M11 9.2 L13.6 7.2 V20.8", palette.white, 2.8 },
    { "M20.6 7.4 A3.6 6.6 0 1 1 20.6 20.6 A3.6 6.6 0 1 1 20.6 7.4", palette.white, 2.8 },
  },
}

-- On a run's timers and boost buttons; larger in the menus, the store and the prize lists; largest on the popup that
-- sells one of the three consumables.
local MENU, LARGE = 56, 80
for _, row in ipairs {
  { JETPACK, "icon_upgrades_jetpack", "icon_upgrade_jetpack" },
  { SNEAKERS, "icon_upgrades_superSneakers", "icon_upgrade_super_sneaker" },
  { MAGNET, "icon_upgrades_coinMagnet", "icon_upgrade_coin_magnet" },
  { DOUBLE_SCORE, "icon_upgrades_doubleScore", "icon_upgrade_2x_multiplier" },
  { HOVERBOARD, "icon_upgrades_hoverboard", "icon_upgrade_hoverboard", { "icon_upgrades_hoverboard_large" } },
  { HEADSTART, "icon_upgrades_headstart2000", "icon_upgrade_headstart", { "icon_upgrades_headstart2000_large" } },
  { SCOREBOOSTER, "icon_upgrades_scorebooster", "icon_upgrade_score_booster",
    { "icon_upgrades_scorebooster_large", "icon_score_multiplier" } },
  { MYSTERY_BOX, "icon_upgrades_mysteryBox", "icon_MysteryBox_big" },
  { DOUBLE_COINS, "icon_doubleCoins" },
  { DOUBLE_JUMP, "icon_double_jump" },
  { PLUS_TEN, "icon_plus_10" },
} do
  local shapes, run, menu, large = table.unpack(row)
  sprites[run] = icon(shapes)
  if menu then
    sprites[menu] = icon(shapes, MENU)
  end
  for _, name in ipairs(large or {}) do
    sprites[name] = icon(shapes, LARGE)
  end
end

return sprites
