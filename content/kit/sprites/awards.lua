-- The awards' own pictures: one for each award, saying what it is for, which its cells lay over the can of its tier.
-- Each sprite is "icon_award_" and the award's name in lower case. All are drawn as the items are, by `icons`.

local icon, path, rect, circle, ellipse, polygon, glint, stroked, line = icons.icon, icons.path, icons.rect,
  icons.circle, icons.ellipse, icons.polygon, icons.glint, icons.stroked, icons.line
local placed, flatten = icons.placed, icons.flatten

local SIZE = 32 -- Natural size in units: the cells show them at 24 to 30.

local function star(x, y, outer, fill)
  return polygon(svg.star_points(x, y, 5, outer, outer * 0.48), fill)
end

-- A four-pointed sparkle, to light a prize up.
local function sparkle(x, y, size)
  local waist = size * 0.28
  return polygon(("%s,%s %s,%s %s,%s %s,%s %s,%s %s,%s %s,%s %s,%s"):format(x, y - size, x + waist, y - waist,
    x + size, y, x + waist, y + waist, x, y + size, x - waist, y + waist, x - size, y, x - waist, y - waist),
    palette.glow)
end

-- A letter on a wooden tile, drawn by its strokes.
local function tile(x, y, strokes)
  return flatten({ rect(x, y, 11, 11, 2, palette.sand) }, placed(("translate(%s %s)"):format(x, y),
    { line(strokes, palette.bark, 2) }))
end

local AWARDS = {
  -- Box of Treasures: a wooden chest with a gold lock.
  collect_old_trophy_items_mb = {
    rect(3, 13, 22, 12, 2, palette.timber),
    path("M3 13 V10.5 Q3 5 14 5 Q25 5 25 10.5 V13 Z", palette.desert),
    line("M8.5 5.8 V25 M19.5 5.8 V25", palette.yolk, 2),
    rect(11.5, 10.5, 5, 6, 1.2, palette.sun),
    glint "M6 10 Q6.5 7.6 10 6.8",
  },
  -- Super Treasures: a crown with three gems.
  collect_old_trophy_items_smb = {
    polygon("4,21 2.5,8 9,13.5 14,4.5 19,13.5 25.5,8 24,21", palette.sun),
    rect(4, 19.5, 20, 5.5, 1.5, palette.yolk),
    circle(9, 22.2, 1.6, palette.ruby),
    circle(14, 22.2, 1.6, palette.smurf),
    circle(19, 22.2, 1.6, palette.grass),
    glint "M6 16 L5.2 11.6",
  },
  -- Better Together: a heart with a coin from a friend.
  collect_x_coins_from_friends = flatten({
    path("M12.5 23 Q2 16 2.5 9.5 Q3 4 8 4 Q11 4 12.5 7.5 Q14 4 17 4 Q22 4 22.5 9.5 Q23 16 12.5 23 Z", palette.ruby),
    glint "M5.5 10 Q5.6 7 8 6.6",
  }, icons.coin(20, 19.5, 6)),
  -- Full House: a runner's face under a cap.
  own_x_characters = {
    circle(14, 15.5, 8.5, palette.skin_warm),
    path("M5.5 13.5 Q5.5 5 14 5 Q22.5 5 22.5 13.5 Z", palette.boston),
    path("M14 12 H25.5 Q25.5 14.5 23 14.5 H14 Z", palette.peacock),
    circle(11, 17, 1, palette.stroking),
    circle(17, 17, 1, palette.stroking),
    line("M11.5 20.5 Q14 22.5 16.5 20.5", palette.mahogany, 1.4),
    glint "M8.5 10.5 Q9.5 7.5 12.5 7",
  },
  -- On a Mission: a clipboard of ticked tasks.
  complete_x_missions = {
    rect(5.5, 5, 17, 21, 2.5, palette.timber),
    svg.rect { x = 8, y = 8, width = 12, height = 15.5, rx = 1, fill = palette.white },
    rect(10, 2.8, 8, 4.4, 1.5, palette.iron),
    line("M9.5 12 L11 13.5 L13.5 10.5 M9.5 18 L11 19.5 L13.5 16.5", palette.grass, 1.6),
    line("M15 12.5 H18.5 M15 18.5 H18.5", palette.slate, 1.4),
  },
  -- Word by Word: a calendar page with the day's letter.
  complete_daily_challanges_inrow = {
    rect(4, 6, 20, 19, 2.5, palette.white),
    rect(4, 6, 20, 6, 2.5, palette.ruby),
    rect(8, 3, 3, 5.5, 1.2, palette.iron),
    rect(17, 3, 3, 5.5, 1.2, palette.iron),
    line("M10 22.5 L14 14 L18 22.5 M11.6 19.5 H16.4", palette.midnight, 2.2),
  },
  -- Board Room: a board of its own colours.
  own_x_boards = icons.board(palette.bubblegum, palette.white),
  -- Medal Shelf: a podium with the winner's star over it.
  toprun_rank5_or_better = {
    rect(2, 15, 8, 10, 1, palette.smoke),
    rect(18, 18, 8, 7, 1, palette.desert),
    rect(10, 11, 8, 14, 1, palette.sun),
    star(14, 5.5, 4.2, palette.glow),
    line("M6 18 V21 M22 20.5 V22.5 M14 14 V18", palette.fade(palette.midnight, 0.4), 1.6),
  },
  -- Full Power: a bolt.
  pickup_powerups = {
    polygon("15,2 5,15.5 12,15.5 9.5,26 23,10.5 16,10.5 20,2", palette.sun),
    glint "M14.6 4.2 L9.4 11.6",
  },
  -- Costume Chest: a striped shirt.
  own_character_outfits = {
    path("M9 4 L3.5 8.5 L6.5 13 L9 11.5 V25 H19 V11.5 L21.5 13 L24.5 8.5 L19 4 Q14 7.5 9 4 Z", palette.turquoise),
    line("M9.6 15.5 H18.4 M9.6 19.5 H18.4", palette.white, 1.8),
    glint "M6 8.6 L8.6 6.6",
  },
  -- Empty Pockets: a coin, crossed out.
  score_points_single_run_no_coins = flatten(icons.coin(14, 14, 8), {
    stroked("M14 3 A11 11 0 1 1 13.99 3 Z", palette.ruby, 2.6),
    stroked("M6.4 6.4 L21.6 21.6", palette.ruby, 2.6),
  }),
  -- Multitasker: a stopwatch with a tick on its face.
  complete_missions_single_run = {
    rect(11.5, 2.5, 5, 4, 1.2, palette.iron),
    circle(14, 16, 10, palette.dutch),
    svg.circle { cx = 14, cy = 16, r = 7.2, fill = palette.white },
    stroked("M9.8 16.2 L12.8 19.2 L18.4 12.6", palette.grass, 2.2),
  },
  -- Good as Gold: a gold medal on its ribbon.
  toprun_rank_1 = {
    path("M7 2 H12.5 L16 12 H10.5 Z", palette.push),
    path("M21 2 H15.5 L12 12 H17.5 Z", palette.ruby),
    circle(14, 18, 8, palette.sun),
    star(14, 18.3, 4.6, palette.yolk),
    glint "M8.6 16 Q9.4 12.8 12 12.2",
  },
  -- Spring-Loaded: a trainer on a spring.
  have_supersnickers_active_x_min_in_a_row = {
    stroked("M9 19 L19 21 L9 23 L19 25", palette.iron, 1.6),
    path("M4 15 Q4 7 9 7 L12.5 7 Q14.5 10.5 19 10.5 Q24.5 11 24.5 15 V17 H4 Z", palette.lime),
    rect(3.5, 15.5, 21.5, 3.5, 1.7, palette.white),
    line("M9 8.5 L10.5 11.5 M11.5 8.2 L13 11", palette.white, 1.2),
  },
  -- Exact Change: a stack of coins.
  collect_coins_single_run = {
    rect(5, 20, 18, 4, 1, palette.yolk), ellipse(14, 20, 9, 3, palette.sun),
    rect(5, 15, 18, 4, 1, palette.yolk), ellipse(14, 15, 9, 3, palette.sun),
    rect(5, 10, 18, 4, 1, palette.yolk), ellipse(14, 10, 9, 3, palette.sun),
    svg.ellipse { cx = 14, cy = 10, rx = 5, ry = 1.5, fill = palette.orange },
  },
  -- Knock, Knock: a hand, poking.
  poke_friends_x_times = {
    rect(1.5, 12, 4, 10, 1, palette.boston),
    rect(9, 8.5, 16, 5, 2.5, palette.skin_warm),
    rect(4.5, 10.5, 11, 12.5, 3.5, palette.skin_warm),
    line("M6 15.5 H13.5 M6 19 H13.5", palette.skin_tan, 1.3),
    line("M24 4.5 L26 2.5 M25.5 16.5 L27.5 18.5", palette.white, 1.6),
  },
  -- Key Ring: two keys on a ring.
  pick_x_keys_ingame = flatten(
    { stroked("M4.5 7.5 A4.5 4.5 0 1 1 13.5 7.5 A4.5 4.5 0 1 1 4.5 7.5", palette.iron, 1.4) },
    placed("translate(10 12) rotate(70) scale(0.7) translate(-8.5 -14.2)", icons.key(palette.smoke)),
    placed("translate(13.5 10) rotate(30) scale(0.7) translate(-8.5 -14.2)", icons.key(palette.sun))),
  -- What's Inside?: a mystery box with its lid flying off.
  open_x_mystery_boxes = {
    rect(4.5, 13, 19, 12, 2.5, palette.amethyst),
    svg.rect { x = 12.4, y = 13, width = 3.2, height = 12, fill = palette.sun },
    svg.g { transform = "rotate(-18 5 10)", rect(3, 5, 22, 6, 2, palette.lavender),
      svg.rect { x = 12.4, y = 5, width = 3.2, height = 6, fill = palette.sun } },
    sparkle(19, 4, 3),
    sparkle(24, 9, 2.2),
  },
  -- Friendly Rival: the chequered flag.
  beat_x_toprun_friends = {
    stroked("M6 3 V26", palette.iron, 2),
    rect(7, 4, 18, 12, 1, palette.white),
    svg.rect { x = 7, y = 4, width = 4.5, height = 6, fill = palette.stroking },
    svg.rect { x = 16, y = 4, width = 4.5, height = 6, fill = palette.stroking },
    svg.rect { x = 11.5, y = 10, width = 4.5, height = 6, fill = palette.stroking },
    svg.rect { x = 20.5, y = 10, width = 4.5, height = 6, fill = palette.stroking },
  },
  -- Feet on the Ground: footprints.
  score_points_single_run_no_jump_or_roll = {
    ellipse(8.5, 16.5, 3.6, 5.5, palette.desert), ellipse(8.5, 24.2, 2.8, 2.2, palette.desert),
    ellipse(19.5, 8.5, 3.6, 5.5, palette.desert), ellipse(19.5, 16.2, 2.8, 2.2, palette.desert),
  },
  -- Spelling Bee: a bee.
  complete_x_vizud_ovuvivo_challenges = {
    ellipse(11, 8.5, 4, 5, palette.white),
    ellipse(17.5, 8.5, 4, 5, palette.white),
    polygon("21.5,14 26.5,16.5 21.5,19", palette.stroking),
    ellipse(14, 16.5, 8.5, 6.5, palette.sun),
    line("M12 10.6 V22.4 M16.5 10.7 V22.3", palette.stroking, 2.2),
    circle(8.3, 15.5, 1.2, palette.stroking),
  },
  -- Lucky Star: a star and its sparkles.
  win_x_jackpots = {
    star(13, 15, 11, palette.sun),
    sparkle(23.5, 4.5, 3.4),
    sparkle(25, 21, 2.4),
    glint "M8.4 12.4 L11 9.2",
  },
  -- Busy Weekend: two letters of the weekend's word.
  complete_x_vizud_ovuvivo_challenges_in_one_weekend = flatten(
    placed("rotate(-10 8 16)", tile(2, 11, "M2.5 9 L5.5 2 L8.5 9 M3.7 6.6 H7.3")),
    placed("rotate(8 20 12)", tile(15, 6, "M3.2 2 V9 H5.8 Q8 9 8 7.2 Q8 5.5 5.8 5.5 H3.2 M3.2 5.5 H5.4 Q7.4 5.5 7.4 3.8 "
      .. "Q7.4 2 5.4 2 H3.2"))),
  -- Box Fan: the super mystery box, closed, with stars round it.
  open_x_super_mystery_boxes = flatten(placed("translate(2.5 3) scale(0.82)", icons.box(palette.orange, palette.sun,
    palette.ruby)), { star(4, 5, 3.2, palette.glow), star(24.5, 7, 2.6, palette.glow) }),
  -- Clean Sweep: the hunt's painted egg with a tick.
  complete_hunt_single_run_x_times = {
    path("M12 2.5 Q20 2.5 20 14.5 Q20 24 12 24 Q4 24 4 14.5 Q4 2.5 12 2.5 Z", palette.pink),
    line("M4.4 12 Q8 9.8 12 12 Q16 14.2 19.6 12", palette.bubblegum, 2.2),
    line("M4.3 17 Q8 19.2 12 17 Q16 14.8 19.7 17", palette.turquoise, 2.2),
    circle(21, 21, 5.2, palette.grass),
    line("M18.6 21.2 L20.4 23 L23.6 19.4", palette.white, 1.8),
  },
  -- Top of the Town: a diamond cup.
  toprun_rank_0 = {
    stroked("M8 7 Q3 7 3.5 11 Q4 14 8.5 14.5 M20 7 Q25 7 24.5 11 Q24 14 19.5 14.5", palette.cloud, 1.6),
    path("M7.5 3.5 H20.5 V10 Q20.5 17.5 14 17.5 Q7.5 17.5 7.5 10 Z", palette.smurf),
    rect(12.3, 17, 3.4, 4.5, 0.5, palette.boston),
    rect(8, 21, 12, 4.5, 1.5, palette.royale),
    polygon("11,8 17,8 18.5,10 14,14.5 9.5,10", palette.cloud),
    glint "M10 5.8 V9.6",
  },
  -- Straight Ahead: one lane, straight on.
  score_points_single_lane = {
    stroked("M7.5 26 L11.5 12 M20.5 26 L16.5 12", palette.iron, 1.8),
    line("M8 22.5 H20 M9.2 18.5 H18.8 M10.2 15 H17.8", palette.timber, 1.6),
    polygon("14,1.5 21,9 16.5,9 16.5,13 11.5,13 11.5,9 7,9", palette.sun),
  },
  -- Front Row Seat: a television playing.
  watch_video_for_keys = {
    stroked("M10 2.5 L14 7 L18 2.5", palette.iron, 1.4),
    rect(3, 7, 22, 16, 3, palette.storm),
    svg.rect { x = 5.5, y = 9.5, width = 17, height = 11, rx = 1.5, fill = palette.sky },
    polygon("12,12 12,18.5 17.8,15.25", palette.white),
    line("M7 24 L6 26 M21 24 L22 26", palette.iron, 1.6),
  },
}

local sprites = {}
for name, shapes in pairs(AWARDS) do
  sprites["icon_award_" .. name] = icon(shapes, SIZE)
end
return sprites
