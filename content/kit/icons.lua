-- The game's item icons: chunky shapes in their own colours, each with one dark outline and a soft drop under it.
-- Every icon is drawn on a grid 28 units square and scaled to the size it is shown at, so that a power-up looks the
-- same on a run's timer, in the store and in a prize list.
--
--     icons.icon({ icons.circle(14, 14, 9, palette.sun) }, 48)
--     icons.stroked("M6 14 L22 14", palette.white)

local icons = {}

icons.INK = palette.blueBlack -- The outline of every icon, and its drop.
icons.LINE = 2.4 -- Grid units. Thinner than about 1.6 and the outline is lost on a small timer.
icons.GRID = 28

-- Draws `shapes` twice: once dark and a little lower as the drop, then in their own colours. `size` is in interface
-- units, 28 unless given; `ratio` makes it wider than high.
function icons.icon(shapes, size, ratio)
  size = size or icons.GRID
  ratio = ratio or 1
  local scale = size / icons.GRID
  local ink = svg.filter { id = "ink", svg.feFlood { flood_color = "#" .. palette.digits(icons.INK) },
    svg.feComposite { in2 = "SourceAlpha", operator = "in" } }
  local drop = svg.g { transform = "translate(0 1.4)", opacity = 0.35, filter = "url(#ink)", table.unpack(shapes) }
  local offset = (ratio - 1) * icons.GRID / 2
  return svg.document { size * ratio, size, padding = -1, ink,
    svg.g { transform = ("scale(%s) translate(%s 0)"):format(scale, offset), drop, svg.g { table.unpack(shapes) } },
  }
end

function icons.outlined(attributes)
  attributes.stroke = attributes.stroke or icons.INK
  attributes.stroke_width = attributes.stroke_width or icons.LINE
  attributes.paint_order = "stroke"
  return attributes
end

function icons.path(d, fill)
  return svg.path(icons.outlined { d = d, fill = fill })
end

function icons.rect(x, y, width, height, radius, fill)
  return svg.rect(icons.outlined { x = x, y = y, width = width, height = height, rx = radius, fill = fill })
end

function icons.circle(x, y, radius, fill)
  return svg.circle(icons.outlined { cx = x, cy = y, r = radius, fill = fill })
end

function icons.ellipse(x, y, rx, ry, fill)
  return svg.ellipse(icons.outlined { cx = x, cy = y, rx = rx, ry = ry, fill = fill })
end

function icons.polygon(points, fill)
  return svg.polygon(icons.outlined { points = points, fill = fill })
end

-- A light stroke that catches the sun.
function icons.glint(d)
  return svg.path { d = d, fill = "none", stroke = palette.fade(palette.white, 0.8), stroke_width = 1.6 }
end

-- A line in a colour of its own, with no outline: a stripe or a mark on a shape.
function icons.line(d, color, width)
  return svg.path { d = d, fill = "none", stroke = color, stroke_width = width or 1.6 }
end

-- A thick stroke with an outline: a figure or a sign.
function icons.stroked(d, color, width)
  width = width or 3.4
  return svg.g {
    svg.path { d = d, fill = "none", stroke = icons.INK, stroke_width = width + 2 * icons.LINE },
    svg.path { d = d, fill = "none", stroke = color, stroke_width = width },
  }
end

-- Figures that touch: all their outlines go under all their strokes. Each is { d, colour, width }.
function icons.figures(list)
  local outlines, strokes = {}, {}
  for index, figure in ipairs(list) do
    local d, color, width = table.unpack(figure)
    outlines[index] = svg.path { d = d, fill = "none", stroke = icons.INK, stroke_width = width + 2 * icons.LINE }
    strokes[index] = svg.path { d = d, fill = "none", stroke = color, stroke_width = width }
  end
  return svg.g { table.unpack(outlines) }, svg.g { table.unpack(strokes) }
end

-- Shapes moved and scaled about the grid's origin, to set a small one beside or on another. A list of one, as the
-- other pieces are.
function icons.placed(transform, shapes)
  return { svg.g { transform = transform, table.unpack(shapes) } }
end

function icons.flatten(...)
  local result = {}
  for _, list in ipairs { ... } do
    for _, item in ipairs(list) do
      result[#result + 1] = item
    end
  end
  return result
end

-- The pieces that several items share.

function icons.board(color, stripe)
  return {
    icons.path("M5 20 Q3 16 7 14 L20 8 Q25 6 25 10 Q25 13 21 15 L9 21 Q6 22.5 5 20 Z", color),
    svg.path { d = "M9 17.5 L20.5 12", fill = "none", stroke = stripe, stroke_width = 2.2 },
    icons.circle(9, 23, 1.8, palette.smoke),
    icons.circle(20.5, 17.6, 1.8, palette.smoke),
    icons.glint "M8 15.2 L18 10.6",
  }
end

-- The game's coin: gold, with an orange middle and a star on it.
function icons.coin(x, y, radius)
  return {
    icons.circle(x, y, radius, palette.sun),
    svg.circle { cx = x, cy = y, r = radius * 0.62, fill = palette.orange },
    svg.polygon { points = svg.star_points(x, y + radius * 0.04, 5, radius * 0.42, radius * 0.2), fill = palette.glow },
    icons.glint(("M%.1f %.1f Q%.1f %.1f %.1f %.1f"):format(x - radius * 0.7, y - radius * 0.1, x - radius * 0.6,
      y - radius * 0.6, x - radius * 0.1, y - radius * 0.72)),
  }
end

-- A key lying on its side, its bow to the left.
function icons.key(color)
  color = color or palette.sun
  return {
    icons.path("M12 12 H25.5 V16.5 H23 V20 H19.5 V16.5 H17.5 V19 H14.5 V16.5 H12 Z", color),
    icons.circle(8.5, 14.2, 6, color),
    icons.circle(8.5, 14.2, 2.2, palette.fox),
    icons.glint "M4.8 12.6 Q5.6 9.6 8.4 9.2",
  }
end

-- A parcel with a question on its side, in `body` with a `lid` and a `ribbon` of their own.
function icons.box(body, lid, ribbon)
  return {
    icons.rect(4.5, 9.5, 19, 15, 2.5, body),
    icons.rect(3, 6, 22, 6, 2, lid),
    svg.rect { x = 12.4, y = 6, width = 3.2, height = 18.5, fill = ribbon },
    icons.path("M14 6 Q9.5 1.5 8 4 Q7.5 6 14 6 Q18.5 1.5 20 4 Q20.5 6 14 6 Z", ribbon),
    icons.stroked("M8.6 15.4 Q8.6 13.2 10.3 13.2 Q12 13.2 12 15 Q12 16.4 10.4 17 V18", palette.white, 1.8),
  }
end

return icons
