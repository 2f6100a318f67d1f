-- The characters' tokens, as the celebration's counter and the character lists show them: a coin of the character's
-- colour with its own mark, in its own colours.

local function token(color, tips)
  local points = svg.star_points(16, 16, tips, 8.5, 4)
  return svg.document { 32, 32,
    svg.circle { cx = 16, cy = 17.5, r = 14, fill = palette.darker(color, 0.45) },
    svg.circle { cx = 16, cy = 16, r = 14, fill = color, stroke = palette.darker(color, 0.35), stroke_width = 2 },
    svg.circle { cx = 16, cy = 16, r = 10.5, fill = "none", stroke = palette.lighter(color, 0.4), stroke_width = 1.5 },
    svg.polygon { points = points, fill = palette.white },
  }
end

return {
  trophy_tricky_token = token(palette.bubblegum, 3),
  trophy_fresh_token = token(palette.lime, 6),
  trophy_spike_token = token(palette.dutch, 8),
  trophy_zivudo_token = token(palette.amethyst, 5),
  trophy_zadi_token = token(palette.teal, 4),
}
