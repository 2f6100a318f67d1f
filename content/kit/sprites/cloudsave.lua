-- The pictures of the cloud-save popups: the phone and the cloud with their arrows, the figures that the two copies
-- of the progress are compared by, the two status marks, and the town under the status scenes.

local INK = palette.midnight

local function outlined(shape)
  shape.stroke, shape.stroke_width = shape.stroke or INK, shape.stroke_width or 2
  return shape
end

-- A round mark with a white sign on it, as the check mark of the saved status.
local function mark(fill, path)
  return svg.document { 20, 20,
    svg.circle { cx = 10, cy = 10.8, r = 8.6, fill = INK },
    svg.circle { cx = 10, cy = 10, r = 8.6, fill = fill, stroke = palette.white, stroke_width = 1.6 },
    svg.path { d = path, fill = "none", stroke = palette.white, stroke_width = 2.6 },
  }
end

-- An arrow on a disc, pointing up or down, for the small corner icon of the question.
local function arrow(fill, up)
  local d = up and "M10 15 V6 M6 9.5 L10 5.5 L14 9.5" or "M10 5 V14 M6 10.5 L10 14.5 L14 10.5"
  return mark(fill, d)
end

-- The town along the foot of the status popups' scenes: a roofline in white, which the popup tints with the look's
-- colour, with its windows cut through to the sky behind. Each house is { width, height, gabled }; the widths fill
-- the picture, and the bottom corners round off as the scene's own do.
local SKYLINE_WIDTH, SKYLINE_HEIGHT, SKYLINE_CORNER = 244, 40, 10
local HOUSES = {
  { 18, 20 }, { 22, 28, true }, { 16, 24 }, { 26, 36 }, { 20, 18 }, { 14, 24, true }, { 30, 22 }, { 18, 36 },
  { 22, 16 }, { 24, 26, true }, { 14, 20 }, { 20, 30 },
}
local GABLE = 6
local WINDOW, WINDOW_STEP, WINDOW_FLOOR = 4, 8, 10  -- no window lower than the floor, clear of the rounded corners

local function skyline()
  local bottom = SKYLINE_HEIGHT
  local outline = { ("M0 %d"):format(bottom - SKYLINE_CORNER) }
  local holes = {}
  local left = 0
  for _, house in ipairs(HOUSES) do
    local width, height, gabled = house[1], house[2], house[3]
    local top = bottom - height
    outline[#outline + 1] = ("L%d %d"):format(left, top)
    if gabled then
      outline[#outline + 1] = ("L%g %d"):format(left + width / 2, top - GABLE)
    end
    outline[#outline + 1] = ("L%d %d"):format(left + width, top)
    local columns, rows = (width - 4) // WINDOW_STEP, (height - WINDOW_FLOOR - 2) // WINDOW_STEP
    local first = left + (width - (columns * WINDOW_STEP - (WINDOW_STEP - WINDOW))) / 2
    for row = 1, rows do
      for column = 1, columns do
        holes[#holes + 1] = ("M%g %d h%d v%d h-%d Z"):format(first + (column - 1) * WINDOW_STEP,
          top + 4 + (row - 1) * WINDOW_STEP, WINDOW, WINDOW, WINDOW)
      end
    end
    left = left + width
  end
  assert(left == SKYLINE_WIDTH, "The skyline's houses must fill its width.")
  outline[#outline + 1] = ("L%d %d A%d %d 0 0 1 %d %d H%d A%d %d 0 0 1 0 %d Z"):format(SKYLINE_WIDTH,
    bottom - SKYLINE_CORNER, SKYLINE_CORNER, SKYLINE_CORNER, SKYLINE_WIDTH - SKYLINE_CORNER, bottom, SKYLINE_CORNER,
    SKYLINE_CORNER, SKYLINE_CORNER, bottom - SKYLINE_CORNER)
  return svg.document { SKYLINE_WIDTH, SKYLINE_HEIGHT,
    svg.path { d = table.concat(outline, " ") .. " " .. table.concat(holes, " "), fill = palette.white,
      fill_rule = "evenodd" },
  }
end

return {
  popup_skyline = skyline(),

  ic_phone = svg.document { 32, 32,
    svg.rect(outlined { x = 9, y = 3, width = 14, height = 26, rx = 3, fill = palette.oxford }),
    svg.rect { x = 11, y = 6, width = 10, height = 17, rx = 1, fill = palette.sky },
    svg.circle { cx = 16, cy = 26, r = 1.4, fill = palette.white },
  },
  ic_upload = arrow(palette.grass, true),
  ic_download = arrow(palette.royale, false),

  ic_multiplier = svg.document { 32, 32,
    svg.circle(outlined { cx = 16, cy = 16, r = 12, fill = palette.sun }),
    svg.path { d = "M11 11 L21 21 M21 11 L11 21", stroke = palette.mahogany, stroke_width = 3.4 },
  },
  ic_highscore = svg.document { 32, 32,
    svg.polygon(outlined { points = svg.star_points(16, 17, 5, 13, 6.2), fill = palette.sun }),
  },
  ic_keys = svg.document { 32, 32,
    svg.circle(outlined { cx = 11, cy = 12, r = 6.5, fill = palette.smurf }),
    svg.circle { cx = 11, cy = 12, r = 2.4, fill = INK },
    svg.path(outlined { d = "M15 16 L26 27 M21 22 L24 19 M24 25 L27 22", fill = "none", stroke = palette.smurf,
      stroke_width = 3.4 }),
  },
  ic_upgrades = svg.document { 32, 32,
    svg.rect(outlined { x = 5, y = 20, width = 6, height = 8, rx = 1.5, fill = palette.lime }),
    svg.rect(outlined { x = 13, y = 14, width = 6, height = 14, rx = 1.5, fill = palette.lime }),
    svg.rect(outlined { x = 21, y = 7, width = 6, height = 21, rx = 1.5, fill = palette.lime }),
  },
  ic_awards = svg.document { 32, 32,
    svg.path(outlined { d = "M9 4 H23 V11 A7 7 0 0 1 9 11 Z", fill = palette.sun }),
    svg.rect(outlined { x = 14, y = 18, width = 4, height = 6, fill = palette.safran }),
    svg.rect(outlined { x = 9, y = 24, width = 14, height = 4, rx = 1.5, fill = palette.safran }),
  },
  ic_character = svg.document { 32, 32,
    svg.path(outlined { d = "M6 29 A10 9 0 0 1 26 29 Z", fill = palette.ruby }),
    svg.circle(outlined { cx = 16, cy = 12, r = 7, fill = palette.hex "F2C29B" }),
    svg.path { d = "M9 10 A7 7 0 0 1 23 10 Z", fill = palette.bordeaux },
  },
  ic_boards = svg.document { 32, 32,
    svg.rect(outlined { x = 4, y = 12, width = 24, height = 8, rx = 4, fill = palette.orange }),
    svg.circle(outlined { cx = 9, cy = 23, r = 2.5, fill = palette.slate }),
    svg.circle(outlined { cx = 23, cy = 23, r = 2.5, fill = palette.slate }),
  },
  ic_character_skins = svg.document { 32, 32,
    svg.path(outlined { d = "M11 5 L5 10 L8 15 L10 13 V28 H22 V13 L24 15 L27 10 L21 5 Q16 9 11 5 Z",
      fill = palette.amethyst }),
  },
  ic_boards_flavour = svg.document { 32, 32,
    svg.rect(outlined { x = 4, y = 12, width = 24, height = 8, rx = 4, fill = palette.turquoise }),
    svg.path { d = "M9 16 H23", stroke = palette.white, stroke_width = 2 },
    svg.polygon(outlined { points = svg.star_points(24, 8, 5, 5.5, 2.6), fill = palette.sun, stroke_width = 1.4 }),
  },
  ic_saved = svg.document { 32, 32,
    svg.circle(outlined { cx = 16, cy = 16, r = 12, fill = palette.white }),
    svg.path { d = "M16 9 V16 L21 19", fill = "none", stroke = INK, stroke_width = 2.6 },
  },

  ic_indicator_error = mark(palette.ruby, "M10 5 V11.5 M10 14.5 V14.6"),
  ic_indicator_conflict = mark(palette.orange, "M5.5 8 H14.5 L12 5.5 M14.5 12.5 H5.5 L8 15"),
}
