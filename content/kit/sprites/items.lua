-- The icons of what a player can own or win, other than the power-ups: keys and boards as currencies and prizes, the
-- token boxes, the boards' abilities, the mystery boxes' trophies and the hunts' tokens. All are drawn as the
-- power-ups are, by `icons`.

local icon, path, rect, circle, glint, stroked, line = icons.icon, icons.path, icons.rect, icons.circle, icons.glint,
  icons.stroked, icons.line
local ellipse, polygon, placed, flatten = icons.ellipse, icons.polygon, icons.placed, icons.flatten

local MENU = 56 -- In the store and the prize lists.
local ABILITY = 32 -- In the list of a board's abilities.
local TROPHY = 40 -- In the awards' cells.

local sprites = {}

-- Keys and boards, as a top bar and a reward show them.
local KEY = icons.key()
local BOARD = icons.board(palette.push, palette.sun)
sprites.key = icon(KEY, 32)
sprites.icon_key = icon(KEY, 32)
sprites.hoverboard = icon(BOARD, 32)
sprites.icon_hoverboard = icon(BOARD, 32)
sprites.icon_hoverboard_single_tiny = icon(BOARD, 24)

-- The token box: a blue box with a gold star.
local TOKEN_BOX = {
  rect(4.5, 9.5, 19, 15, 2.5, palette.boston),
  rect(3, 6, 22, 6, 2, palette.smurf),
  svg.rect { x = 12.4, y = 6, width = 3.2, height = 18.5, fill = palette.sun },
  path("M14 6 Q9.5 1.5 8 4 Q7.5 6 14 6 Q18.5 1.5 20 4 Q20.5 6 14 6 Z", palette.sun),
  polygon(svg.star_points(8.6, 17.4, 5, 3.6, 1.7), palette.glow),
  polygon(svg.star_points(19.4, 17.4, 5, 3.6, 1.7), palette.glow),
}
sprites.icon_upgrades_tokenBox = icon(TOKEN_BOX)
sprites.icon_TokenBox_big = icon(TOKEN_BOX, MENU)

-- The mystery boxes as prizes: the small daily one is green, the super one gold.
local MINI_BOX = icons.box(palette.spring, palette.lime, palette.sun)
local MYSTERY_BOX = icons.box(palette.amethyst, palette.lavender, palette.sun)
local SUPER_BOX = icons.box(palette.orange, palette.sun, palette.ruby)
sprites.icon_big_mini_mysteryBox = icon(MINI_BOX, MENU)
sprites.icon_small_mysteryBox = icon(MYSTERY_BOX)
sprites.icon_small_superMysteryBox = icon(SUPER_BOX)

-- The prizes of the free videos, as their buttons wear them.
sprites.icon_bigSuperMysteryBox = icon(SUPER_BOX, MENU)
sprites.Icon_coin_pouch_larger = icon(flatten({
  path("M7 13 Q5 25 14 25.5 Q23 25 21 13 Q18 10 14 10 Q10 10 7 13 Z", palette.fox),
  path("M10 10.5 L8 5 Q14 7 20 5 L18 10.5 Z", palette.fox),
  line("M9.5 10.5 Q14 12 18.5 10.5", palette.dutch, 2),
}, icons.coin(14, 18.5, 5.2)), MENU)
-- A key on a small cloud, for the daily keys.
sprites.icon_key_cloud = icon(flatten({
  circle(8, 17, 5.5, palette.white),
  circle(14, 13.5, 7, palette.white),
  circle(20.5, 17, 5.5, palette.white),
  rect(7, 16, 14, 6.5, 3, palette.white),
}, placed("translate(3 1) scale(0.8)", KEY)), MENU)
-- Three keys fanned out, for the offer screens.
sprites.icon_keyPack_01 = icon(flatten(placed("rotate(-25 14 14) translate(0 -3)", KEY),
  placed("translate(0 2)", KEY), placed("rotate(25 14 14) translate(0 6)", KEY)), MENU)

-- The boards' abilities: what a theme of a board adds to the ride.
local ABILITIES = {
  -- A board with a bolt beside it, to hop from lane to lane.
  icon_upgrade_zap_sideways = flatten(placed("translate(-2 3) scale(0.85)", BOARD), {
    path("M19 2.5 L14.5 10.5 H18.5 L16 17 L24 7.5 H19.8 L22.5 2.5 Z", palette.sun),
  }),
  -- A tall arrow up over a board.
  icon_upgrade_super_jump = flatten(placed("translate(0 5) scale(0.85)", BOARD), {
    path("M14 1.5 L21 9 H16.8 V15 H11.2 V9 H7 Z", palette.lime),
  }),
  -- Two chevrons over a board.
  icon_upgrade_double_jump = flatten(placed("translate(0 6) scale(0.8)", BOARD), {
    stroked("M8 8 L14 3 L20 8", palette.turquoise, 2.8),
    stroked("M8 14 L14 9 L20 14", palette.turquoise, 2.8),
  }),
  -- A board leaving speed lines behind.
  icon_upgrade_speed_up = flatten(placed("translate(3 0)", BOARD), {
    stroked("M2 9 H8 M1.5 14 H6 M3 19 H6.5", palette.coral, 2.2),
  }),
  -- A board on a long soft curve.
  icon_upgrade_smooth_drift = flatten({
    stroked("M3 6 Q14 6 14 13 Q14 20 25 20", palette.scooter, 2.6),
  }, placed("translate(2 2) scale(0.8)", BOARD)),
  -- A board under a bar, ducking low.
  icon_upgrade_stay_low = flatten({
    rect(3, 3, 22, 4.5, 2, palette.ruby),
    svg.rect { x = 7, y = 3, width = 4, height = 4.5, fill = palette.white },
    svg.rect { x = 17, y = 3, width = 4, height = 4.5, fill = palette.white },
    stroked("M14 9.5 V13", palette.sun, 2.2),
  }, placed("translate(0 5) scale(0.82)", BOARD)),
  -- Trails: a swoosh in the trail's colour with what it leaves behind.
  icon_upgrade_star_trail = {
    stroked("M3 22 Q10 14 24 12", palette.sun, 3.2),
    polygon(svg.star_points(19, 10, 5, 7, 3.4), palette.sun),
    polygon(svg.star_points(7, 11, 5, 3.5, 1.7), palette.glow),
  },
  icon_upgrade_pink_trail = {
    stroked("M3 22 Q10 12 24 10", palette.bubblegum, 4),
    stroked("M5 25 Q12 17 25 15.5", palette.pink, 2.2),
    circle(22, 9.5, 3.2, palette.bubblegum),
  },
  icon_upgrade_snow_trail = {
    stroked("M14 3 V25 M4.5 8.5 L23.5 19.5 M23.5 8.5 L4.5 19.5", palette.cloud, 2.6),
    line("M11 4.5 L14 7.5 L17 4.5 M11 23.5 L14 20.5 L17 23.5", palette.smurf, 1.5),
    circle(14, 14, 2.6, palette.smurf),
  },
  icon_upgrade_flower = {
    circle(14, 7.5, 5, palette.bubblegum),
    circle(20.2, 12, 5, palette.bubblegum),
    circle(17.8, 19.4, 5, palette.bubblegum),
    circle(10.2, 19.4, 5, palette.bubblegum),
    circle(7.8, 12, 5, palette.bubblegum),
    circle(14, 14, 4.2, palette.sun),
    glint "M11.5 5.6 Q12.5 4 14.5 3.8",
  },
  icon_upgrade_sound_trail = {
    stroked("M10 20 V6 L22 3.5 V17", palette.amethyst, 2.6),
    ellipse(7.4, 20.5, 4, 3.2, palette.amethyst),
    ellipse(19.4, 17.5, 4, 3.2, palette.amethyst),
    glint "M5.5 19.2 Q6.5 18 8 18",
  },
  icon_upgrade_spark_trail = {
    path("M14 2 L16.4 10.6 L25 8 L18.6 14 L25 20 L16.4 17.4 L14 26 L11.6 17.4 L3 20 L9.4 14 L3 8 L11.6 10.6 Z",
      palette.sun),
    circle(14, 14, 3, palette.white),
  },
  icon_upgrade_color_splash = {
    path("M14 3 Q19 3 20 8 Q25 7 25 12 Q25 16 21 17 Q23 22 18 24 Q14 25 12 22 Q7 25 4.5 21 Q3 17 7 15 Q3 11 6 7.5 "
      .. "Q9 5 11 7 Q11 3 14 3 Z", palette.coral),
    circle(11, 12, 3.4, palette.sun),
    circle(18, 15, 2.8, palette.smurf),
    circle(12.5, 18.5, 2.2, palette.lime),
  },
  -- A feather, for the egg hunt's board.
  icon_feather = {
    path("M22.5 3 Q25 12 17 19 Q12 23 7 23 Q5 16 10 10 Q15 4 22.5 3 Z", palette.sun),
    line("M21 5.5 Q14 12 7 23", palette.orange, 1.8),
    stroked("M7 23 L4 26", palette.orange, 1.8),
    line("M16 11 L11.6 9.8 M13.5 15 L9 14.4 M18.5 13 L16.6 17.6", palette.orange, 1.2),
  },
  -- Puffs of smoke.
  icon_smoke = {
    circle(10, 17, 6.5, palette.smoke),
    circle(17.5, 14.5, 7, palette.chrome),
    circle(20, 7.5, 4.5, palette.white),
    circle(7, 9, 3, palette.chrome),
    glint "M14.5 11 Q15.5 9 18 8.6",
  },
}
for name, shapes in pairs(ABILITIES) do
  sprites[name] = icon(shapes, ABILITY)
end

-- The trophies of the mystery boxes: four from the plain box, four from the super one.
local TROPHIES = {
  -- A cut gem.
  icon_gemstone = {
    path("M7 4 H21 L26 10.5 L14 25 L2 10.5 Z", palette.smurf),
    line("M2 10.5 H26 M10.5 4 L8.5 10.5 L14 25 L19.5 10.5 L17.5 4", palette.boston, 1.4),
    svg.path { d = "M8.5 10.5 L14 25 L19.5 10.5 Z", fill = palette.fade(palette.white, 0.35) },
    glint "M6.6 8.4 L8.4 5.8",
  },
  -- A bar of gold.
  icon_goldbar = {
    path("M3 22 L7 11 H21 L25 22 Z", palette.sun),
    path("M7 11 L9.5 6 H18.5 L21 11 Z", palette.glow),
    line("M6 19.5 H22", palette.yolk, 1.6),
    glint "M10.5 8.5 H15",
  },
  -- A gold pocket watch on its chain.
  icon_classyclock = {
    stroked("M14 6 Q9 2 5 4 Q2 7 4 11", palette.yolk, 1.8),
    circle(14, 4.8, 2.2, palette.sun),
    circle(14, 15.5, 9.5, palette.sun),
    circle(14, 15.5, 7, palette.cream),
    line("M14 15.5 V10.5 M14 15.5 L17.5 17.5", palette.stroking, 1.8),
    glint "M8 12 Q9 9.6 11.4 8.6",
  },
  -- A gold chain with a dollar sign.
  icon_dollarchain = {
    stroked("M3 3 Q14 16 25 3", palette.yolk, 2),
    circle(14, 17.5, 8, palette.sun),
    stroked("M16.5 14 Q15.8 12.8 14 12.8 Q11.6 12.8 11.6 14.8 Q11.6 16.6 14 17.2 Q16.6 17.8 16.6 19.8 "
      .. "Q16.6 22 14 22 Q12 22 11.4 20.8 M14 11 V24", palette.yolk, 1.7),
  },
  -- A skull of gold, kept to hold papers down.
  icon_paperweight = {
    path("M14 3 Q24 3 24 12.5 Q24 17 20.5 18.5 V23.5 H7.5 V18.5 Q4 17 4 12.5 Q4 3 14 3 Z", palette.sun),
    ellipse(10, 12.5, 3, 3.4, palette.safran),
    ellipse(18, 12.5, 3, 3.4, palette.safran),
    path("M14 16 L15.6 19 H12.4 Z", palette.safran),
    line("M11 20.5 V23 M14 20.5 V23 M17 20.5 V23", palette.safran, 1.4),
    glint "M7.5 9 Q8.5 5.8 12 5",
  },
  -- Headphones.
  icon_headphones = {
    stroked("M6 17 V13 Q6 4 14 4 Q22 4 22 13 V17", palette.iron, 2.6),
    rect(3, 14, 7, 10, 3, palette.ruby),
    rect(18, 14, 7, 10, 3, palette.ruby),
    glint "M5 16.5 V20",
  },
  -- A black record with a red label.
  icon_record = {
    circle(14, 14, 11, palette.stroking),
    svg.circle { cx = 14, cy = 14, r = 8, fill = "none", stroke = palette.iron, stroke_width = 1 },
    svg.circle { cx = 14, cy = 14, r = 6, fill = "none", stroke = palette.iron, stroke_width = 1 },
    circle(14, 14, 3.8, palette.ruby),
    circle(14, 14, 0.9, palette.cream),
    svg.path { d = "M6.5 9 Q8.5 5.6 12.5 5", fill = "none", stroke = palette.fade(palette.white, 0.5),
      stroke_width = 1.6 },
  },
  -- A black tape.
  icon_cassettetape = {
    rect(2.5, 6, 23, 16, 2.5, palette.stroking),
    rect(5.5, 8.5, 17, 7.5, 1.5, palette.sun),
    circle(10, 12.2, 2.2, palette.white),
    circle(18, 12.2, 2.2, palette.white),
    path("M8 22 L9.5 18.5 H18.5 L20 22 Z", palette.iron),
  },
}
for name, shapes in pairs(TROPHIES) do
  sprites[name] = icon(shapes, TROPHY)
end

-- Behind a trophy that has been found: a gold ring with rays.
local RAYS = {}
for index = 0, 7 do
  local angle = index * math.pi / 4
  RAYS[#RAYS + 1] = ("M%.2f %.2f L%.2f %.2f"):format(24 + 15 * math.sin(angle), 24 - 15 * math.cos(angle),
    24 + 21 * math.sin(angle), 24 - 21 * math.cos(angle))
end
sprites.icon_award_bg_completed = svg.document { 48, 48, padding = -1,
  svg.path { d = table.concat(RAYS, " "), fill = "none", stroke = palette.fade(palette.glow, 0.9), stroke_width = 3 },
  svg.circle { cx = 24, cy = 25, r = 14, fill = palette.fade(icons.INK, 0.35) },
  svg.circle { cx = 24, cy = 24, r = 14, fill = palette.sun, stroke = icons.INK, stroke_width = 2 },
  svg.circle { cx = 24, cy = 24, r = 11, fill = palette.glow },
}

-- Behind an award's item that is still to be won: a plain disc, blue while it is worked at, and lit once it can be
-- collected; the diamond tier's carry a second, paler ring.
local function award_disc(fill, ring, diamond)
  local document = svg.document { 48, 48, padding = -1,
    svg.circle { cx = 24, cy = 25, r = 17, fill = palette.fade(icons.INK, 0.3) },
    svg.circle { cx = 24, cy = 24, r = 17, fill = ring, stroke = icons.INK, stroke_width = 2 },
    svg.circle { cx = 24, cy = 24, r = 12, fill = fill },
    diamond and svg.circle { cx = 24, cy = 24, r = 14.5, fill = "none", stroke = palette.cloud, stroke_width = 1.5 }
      or "",
  }
  return document
end
sprites.icon_award_bg = award_disc(palette.sky, palette.ocean, false)
sprites.icon_award_collect_bg = award_disc(palette.glow, palette.sun, false)
sprites.icon_diamond_award_bg = award_disc(palette.sky, palette.ocean, true)
sprites.icon_diamond_award_collect_bg = award_disc(palette.glow, palette.sun, true)

-- The hunts' tokens, shown on the boards that they win: a painted egg, and a wooden doll.
sprites.icon_hunt_item_big = icon({
  path("M14 2.5 Q22.5 2.5 22.5 15.5 Q22.5 25.5 14 25.5 Q5.5 25.5 5.5 15.5 Q5.5 2.5 14 2.5 Z", palette.pink),
  line("M6 13 Q10 10.5 14 13 Q18 15.5 22 13", palette.bubblegum, 2.4),
  line("M5.8 18.5 Q10 21 14 18.5 Q18 16 22.2 18.5", palette.turquoise, 2.4),
  circle(14, 8, 1.6, palette.sun),
  glint "M8.6 9.5 Q9.5 5.6 12 4.6",
}, 48)
sprites.icon_doll_medium = icon({
  path("M14 12 Q23 12 23 20 Q23 26 14 26 Q5 26 5 20 Q5 12 14 12 Z", palette.ruby),
  circle(14, 8.5, 6.5, palette.ruby),
  circle(14, 9, 4.4, palette.skin_fair),
  circle(12.4, 8.6, 0.7, palette.stroking),
  circle(15.6, 8.6, 0.7, palette.stroking),
  circle(14, 20, 3.4, palette.sun),
  glint "M9 6.5 Q10 3.6 13 3",
}, 40)

return sprites
