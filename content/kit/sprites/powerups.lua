-- The power-ups' small pictures of a run: on the timers at the bottom of the screen and on the boost buttons. Each is a
-- chunky shape in its pickup's colours with a dark outline and a soft drop, 28 units square, readable at a glance.

local INK = palette.blueBlack
local LINE = 2.4
local SIZE = 28

-- Draws `shapes` twice: once dark and a little lower as the drop, then outlined in their own colours.
local function icon(shapes)
  local ink = svg.filter { id = "ink", svg.feFlood { flood_color = "#" .. palette.digits(INK) },
    svg.feComposite { in2 = "SourceAlpha", operator = "in" } }
  local drop = svg.g { transform = "translate(0 1.4)", opacity = 0.35, filter = "url(#ink)", table.unpack(shapes) }
  return svg.document { SIZE, SIZE, padding = -1, ink, drop, svg.g { table.unpack(shapes) } }
end

local function outlined(attributes)
  attributes.stroke = attributes.stroke or INK
  attributes.stroke_width = attributes.stroke_width or LINE
  attributes.paint_order = "stroke"
  return attributes
end

local function path(d, fill)
  return svg.path(outlined { d = d, fill = fill })
end

local function rect(x, y, width, height, radius, fill)
  return svg.rect(outlined { x = x, y = y, width = width, height = height, rx = radius, fill = fill })
end

local function circle(x, y, radius, fill)
  return svg.circle(outlined { cx = x, cy = y, r = radius, fill = fill })
end

-- A light stroke that catches the sun.
local function glint(d)
  return svg.path { d = d, fill = "none", stroke = palette.fade(palette.white, 0.8), stroke_width = 1.6 }
end

-- A thick stroke with an outline: a figure or a sign.
local function stroked(d, color, width)
  width = width or 3.4
  return svg.g {
    svg.path { d = d, fill = "none", stroke = INK, stroke_width = width + 2 * LINE },
    svg.path { d = d, fill = "none", stroke = color, stroke_width = width },
  }
end

local function board(color, stripe)
  return {
    path("M5 20 Q3 16 7 14 L20 8 Q25 6 25 10 Q25 13 21 15 L9 21 Q6 22.5 5 20 Z", color),
    svg.path { d = "M9 17.5 L20.5 12", fill = "none", stroke = stripe, stroke_width = 2.2 },
    circle(9, 23, 1.8, palette.smoke),
    circle(20.5, 17.6, 1.8, palette.smoke),
    glint "M8 15.2 L18 10.6",
  }
end

local function coin(x, y, radius)
  return {
    circle(x, y, radius, palette.sun),
    svg.circle { cx = x, cy = y, r = radius * 0.6, fill = "none", stroke = palette.yolk, stroke_width = 1.6 },
    glint(("M%.1f %.1f Q%.1f %.1f %.1f %.1f"):format(x - radius * 0.6, y - radius * 0.1, x - radius * 0.5,
      y - radius * 0.6, x - radius * 0.1, y - radius * 0.65)),
  }
end

local function flatten(...)
  local result = {}
  for _, list in ipairs { ... } do
    for _, item in ipairs(list) do
      result[#result + 1] = item
    end
  end
  return result
end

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
sprites.icon_upgrades_jetpack = icon {
  path("M9 22 Q10.5 26.5 12 22 Z M16 22 Q17.5 26.5 19 22 Z", palette.orange),
  rect(6.5, 5, 7.5, 17, 3.7, palette.ruby),
  rect(14, 5, 7.5, 17, 3.7, palette.ruby),
  rect(6.5, 11, 15, 3.4, 1.2, palette.smoke),
  glint "M8.8 7.5 V11",
  glint "M16.3 7.5 V11",
}

-- A high-top with a wing at its heel.
sprites.icon_upgrades_superSneakers = icon {
  path("M3.5 11 Q2 7 6.5 8.5 L10 10 L7.5 12 Z", palette.white),
  path("M6 8 L13 8 Q14 13 18 14.5 L23 16 Q26 17 25.5 20 L6 20 Z", palette.spring),
  rect(5, 19.5, 21.5, 3.6, 1.8, palette.white),
  svg.path { d = "M11 11.5 L14 11 M12 14 L15.2 13.4", fill = "none", stroke = palette.white, stroke_width = 1.5 },
  glint "M8 10 L8 16",
}

-- A horseshoe magnet with steel tips.
sprites.icon_upgrades_coinMagnet = icon {
  path("M5 5 H11 V14 Q11 18 14 18 Q17 18 17 14 V5 H23 V14 Q23 24 14 24 Q5 24 5 14 Z", palette.ruby),
  rect(5, 3.5, 6, 4.5, 1, palette.chrome),
  rect(17, 3.5, 6, 4.5, 1, palette.chrome),
  glint "M7.5 11 V15 Q8 20 12 21.5",
}

-- A two and a times sign.
sprites.icon_upgrades_doubleScore = icon {
  stroked("M4.5 10 Q5 5 9.5 5 Q14 5 14 9.5 Q14 13 5 22 H14.5", palette.lime),
  stroked("M17.5 13 L24 21 M24 13 L17.5 21", palette.white, 3),
}

-- A board of the player's own.
sprites.icon_upgrades_hoverboard = icon(board(palette.push, palette.sun))

-- Any board: one with a question on it.
sprites.icon_random_board = icon(flatten(board(palette.amethyst, palette.lavender), {
  stroked("M12 5.5 Q12 2.5 15 2.5 Q18 2.5 18 5 Q18 7 15.5 8 V9.5", palette.sun, 2.4),
}))

-- A rocket, nose up, on a flame.
sprites.icon_upgrades_headstart2000 = icon {
  path("M11 20 Q14 27.5 17 20 Z", palette.orange),
  path("M8.5 21 L8.5 16 L11 13 Z M19.5 21 L19.5 16 L17 13 Z", palette.ruby),
  path("M14 2.5 Q20 7 19 14 L18 21 H10 L9 14 Q8 7 14 2.5 Z", palette.white),
  circle(14, 11, 2.6, palette.smurf),
  path("M10.8 6 Q14 3.2 17.2 6 Z", palette.ruby),
}

-- A gauge with its needle up in the red.
sprites.icon_upgrades_scorebooster = icon {
  path("M3 19 A11 11 0 0 1 25 19 Z", palette.push),
  svg.path { d = "M6.5 17 A7.5 7.5 0 0 1 21.5 17", fill = "none", stroke = palette.white, stroke_width = 2.4,
    stroke_dasharray = "2.5 2.2" },
  stroked("M14 19 L20 10.5", palette.sun, 2.4),
  circle(14, 19, 2.8, palette.ruby),
  rect(3, 19, 22, 4, 1.6, palette.peacock),
}

-- The mystery box: purple with a gold question mark.
sprites.icon_upgrades_mysteryBox = icon {
  rect(4.5, 6, 19, 18, 3.5, palette.amethyst),
  rect(3.5, 5, 21, 5.5, 2, palette.lavender),
  stroked("M11 14 Q11 11.5 14 11.5 Q17 11.5 17 14 Q17 16 14.5 17 V18.5", palette.sun, 2.4),
  circle(14.5, 21.6, 0.6, palette.sun),
}

-- Two coins, one over the other.
sprites.icon_doubleCoins = icon(flatten(coin(10.5, 11, 7), coin(17.5, 17, 7)))

-- Two chevrons pointing up.
sprites.icon_double_jump = icon {
  stroked("M6 14 L14 6.5 L22 14", palette.turquoise),
  stroked("M6 22 L14 14.5 L22 22", palette.turquoise),
}

-- Plus ten. The figures touch, so all their outlines go under all their strokes.
local function figures(list)
  local outlines, strokes = {}, {}
  for index, figure in ipairs(list) do
    local d, color, width = table.unpack(figure)
    outlines[index] = svg.path { d = d, fill = "none", stroke = INK, stroke_width = width + 2 * LINE }
    strokes[index] = svg.path { d = d, fill = "none", stroke = color, stroke_width = width }
  end
  return svg.g { table.unpack(outlines) }, svg.g { table.unpack(strokes) }
end
sprites.icon_plus_10 = icon {
  figures {
    { "M2.8 14 H8.6 M5.7 11.1 V16.9", palette.bubblegum, 2.6 },
    { "M11 9.2 L13.6 7.2 V20.8", palette.white, 2.8 },
    { "M20.6 7.4 A3.6 6.6 0 1 1 20.6 20.6 A3.6 6.6 0 1 1 20.6 7.4", palette.white, 2.8 },
  },
}

return sprites
