-- The game's name as a picture: chunky rounded capitals, each a thick stroke along its middle line, sun yellow over a
-- dark outline and a drop, with the second word white on a red band. The window's icon is its first letter.
--
--     logo.title()      -- an SVG document, 280 by 132 units
--     logo.icon(256)    -- the window's icon, that many pixels square
--     logo.strokes("ZEMLIN", 3.4, 0.8)   -- the letters' middle lines, for lettering built of shapes

local logo = {}

-- Each letter's middle line on a box 1 unit high, and its width in the same units.
local LETTERS = {
  Z = { 0.62, "M0 0 H0.62 L0 1 H0.62" },
  E = { 0.54, "M0.54 0 H0 V1 H0.54 M0 0.5 H0.42" },
  M = { 0.8, "M0 1 V0 L0.4 0.58 L0.8 0 V1" },
  L = { 0.5, "M0 0 V1 H0.5" },
  I = { 0, "M0 0 V1" },
  N = { 0.64, "M0 1 V0 L0.64 1 V0" },
  T = { 0.7, "M0 0 H0.7 M0.35 0 V1" },
  R = { 0.62, "M0 1 V0 H0.34 Q0.62 0 0.62 0.27 Q0.62 0.54 0.34 0.54 H0 M0.3 0.54 L0.62 1" },
  K = { 0.6, "M0 0 V1 M0.6 0 L0.06 0.56 M0.24 0.38 L0.6 1" },
  S = { 0.6, "M0.6 0.1 Q0.52 0 0.3 0 Q0 0 0 0.27 Q0 0.5 0.3 0.5 Q0.6 0.5 0.6 0.75 Q0.6 1 0.3 1 Q0.08 1 0 0.9" },
}

-- Moves and scales a letter's path: H takes x alone, V y alone, and the other commands pairs of x and y.
local function scaled(d, x, y, height)
  local parts = {}
  for command, numbers in d:gmatch "([MLHVQ])([^MLHVQ]*)" do
    parts[#parts + 1] = command
    local index = 0
    for number in numbers:gmatch "%-?[%d%.]+" do
      local is_x = command == "H" or (command ~= "V" and index % 2 == 0)
      parts[#parts + 1] = ("%.2f"):format(tonumber(number) * height + (is_x and x or y))
      index = index + 1
    end
  end
  return table.concat(parts, " ")
end

-- The middle lines of `word`, `height` units high and `thickness` thick, centred on `centre`; and its width.
local function word_path(word, centre, top, height, thickness)
  local gap = thickness * 1.3
  local width = -gap
  for letter in word:gmatch "." do
    width = width + LETTERS[letter][1] * height + gap
  end
  local parts, x = {}, centre - width / 2
  for letter in word:gmatch "." do
    local shape = LETTERS[letter]
    parts[#parts + 1] = scaled(shape[2], x, top, height)
    x = x + shape[1] * height + gap
  end
  return table.concat(parts, " "), width
end

local INK = palette.midnight

-- A word in layers: the drop, the outline, the face in its gradient and a light line along its top.
local function lettering(d, thickness, outline, face)
  local function stroke(color, width, transform)
    return svg.path { d = d, fill = "none", stroke = color, stroke_width = width, transform = transform }
  end
  return svg.g {
    stroke(palette.fade(INK, 0.45), thickness + 2 * outline, ("translate(0 %s)"):format(outline * 1.4)),
    stroke(INK, thickness + 2 * outline),
    stroke(face, thickness),
    stroke(palette.fade(palette.white, 0.55), thickness * 0.28, ("translate(0 %s)"):format(-thickness * 0.22)),
  }
end

function logo.title()
  local WIDTH, HEIGHT = 280, 132
  local first = word_path("ZEMLIN", WIDTH / 2, 16, 50, 13)
  local second, width = word_path("TREKKERS", WIDTH / 2, 97, 20, 6.5)
  local band = width + 40
  return svg.document { WIDTH, HEIGHT, padding = -2,
    svg.downward("sunface", { { 0, palette.glow }, { 0.55, palette.sun }, { 1, palette.orange } }),
    svg.downward("bandface", { { 0, palette.coral }, { 1, palette.crimson } }),
    -- The band under the second word, tilted a little, with a drop of its own.
    svg.g { transform = ("rotate(-3 %s 106)"):format(WIDTH / 2),
      svg.rect { x = (WIDTH - band) / 2, y = 90, width = band, height = 36, rx = 14,
        fill = palette.fade(INK, 0.45), transform = "translate(0 3)" },
      svg.rect { x = (WIDTH - band) / 2, y = 90, width = band, height = 36, rx = 14, fill = "url(#bandface)",
        stroke = INK, stroke_width = 4 },
      lettering(second, 6.5, 2.5, palette.white),
    },
    lettering(first, 13, 5, "url(#sunface)"),
  }
end

-- The middle lines of `word` in the logo's letters, as lists of { x, y } points: `height` high, spaced for strokes
-- `thickness` thick, centred on x = 0 and standing on y = 0, with y up. For lettering built in 3D, such as a sign's.
function logo.strokes(word, height, thickness)
  local d = word_path(word, 0, 0, height, thickness)
  local lines, line, x, y = {}, nil, 0, 0
  local function to(px, py)
    x, y = px, py
    line[#line + 1] = { x, height - y }
  end
  for command, numbers in d:gmatch "([MLHVQ])([^MLHVQ]*)" do
    local n = {}
    for number in numbers:gmatch "%-?[%d%.]+" do
      n[#n + 1] = tonumber(number)
    end
    if command == "M" then
      line = {}
      lines[#lines + 1] = line
      to(n[1], n[2])
    elseif command == "L" then
      to(n[1], n[2])
    elseif command == "H" then
      to(n[1], y)
    elseif command == "V" then
      to(x, n[1])
    else
      -- A curve, in a few straight steps.
      local x0, y0, STEPS = x, y, 4
      for step = 1, STEPS do
        local t = step / STEPS
        local u = 1 - t
        to(u * u * x0 + 2 * u * t * n[1] + t * t * n[3], u * u * y0 + 2 * u * t * n[2] + t * t * n[4])
      end
    end
  end
  return lines
end

-- The first letter on a rounded tile of sky, for the window's title bar and the desktop's task list.
function logo.icon(pixels)
  local scale = pixels / 64
  local letter = word_path("Z", 32, 15, 34, 10)
  return svg.document { pixels, pixels,
    svg.downward("sky", { { 0, palette.smurf }, { 1, palette.boston } }),
    svg.downward("sunface", { { 0, palette.glow }, { 0.55, palette.sun }, { 1, palette.orange } }),
    svg.g { transform = ("scale(%s)"):format(scale),
      svg.rect { x = 2, y = 2, width = 60, height = 60, rx = 16, fill = "url(#sky)", stroke = INK, stroke_width = 3 },
      svg.path { d = "M10 54 H54", fill = "none", stroke = palette.fade(palette.white, 0.7), stroke_width = 3 },
      lettering(letter, 10, 3.5, "url(#sunface)"),
    },
  }
end

return logo
