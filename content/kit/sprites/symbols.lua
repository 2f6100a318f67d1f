-- Signs for buttons, white with a soft drop, and the small pictures that every screen uses.

local function sign(path, thickness)
  return svg.sign(24, thickness, { path })
end

local GOLD = svg.downward("gold",
  { { 0.1, palette.lighter(palette.sun, 0.45) }, { 0.55, palette.sun }, { 1, palette.yolk } })

local function star(y, outer, fill, stroke, thickness)
  local points = svg.star_points(16, y, 5, outer, outer * 0.54)
  return svg.polygon { points = points, fill = fill, stroke = stroke, stroke_width = thickness }
end

local function disc(y, radius, fill)
  return svg.circle { cx = 16, cy = y, r = radius, fill = fill }
end

local function glint(path)
  return svg.path { d = path, fill = "none", stroke = palette.white, stroke_width = 1.8 }
end

return {
  sign_cross = sign("M6 6 L18 18 M18 6 L6 18", 5.5),
  sign_check = sign("M4.5 13 L9.5 18 L19.5 6.5", 5.5),
  sign_plus = sign("M12 4.5 V19.5 M4.5 12 H19.5", 5.5),
  sign_arrow = sign("M9 4.5 L16.5 12 L9 19.5", 5.5),
  sign_up = sign("M4.5 15.5 L12 8 L19.5 15.5", 5.5),
  sign_down = sign("M4.5 8.5 L12 16 L19.5 8.5", 5.5),
  sign_pause = sign("M8.5 5.5 V18.5 M15.5 5.5 V18.5", 5),
  -- A star as a sign, for a tab beside the others' signs.
  sign_star = svg.sign(24, nil, { function(color, transform)
    return svg.polygon { points = svg.star_points(12, 12.9, 5, 9.6, 4.4), fill = color, stroke = color,
      stroke_width = 2, transform = transform }
  end }),

  coin = svg.document { 32, 32,
    GOLD,
    disc(16.6, 15, palette.mahogany),
    disc(15.4, 15, palette.mahogany),
    disc(16.6, 13.2, palette.fox),
    disc(15, 12.8, "url(#gold)"),
    disc(15, 9.2, palette.dutch),
    disc(15.7, 8.6, palette.orange),
    star(15.9, 5.6, palette.glow, palette.glow, 1.4),
    glint "M6.2 10.4 Q7.6 7.2 10.6 5.5",
  },

  star = svg.document { 32, 32,
    GOLD,
    star(17.6, 12.4, palette.mahogany, palette.mahogany, 6.6),
    star(16.4, 12.4, palette.mahogany, palette.mahogany, 6.6),
    star(17.6, 12.4, palette.dutch, palette.dutch, 3),
    star(16, 12, "url(#gold)", "url(#gold)", 3),
    glint "M13.4 10.6 L15.6 6.4",
  },
}
