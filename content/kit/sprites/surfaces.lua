-- What panels, buttons and bars are made of. They are white where they take a widget's colour and grey where they are
-- shaded, so one sprite serves every colour and its outline is a dark tone of it.

local WHITE = palette.white
local LIP = palette.hex "B4B0C6"
local OUTLINE = palette.hex "645678"
local SHADOW = palette.fade(palette.midnight, 0.3)

local function box(x, y, width, height, radius, fill)
  return svg.rect { x = x, y = y, width = width, height = height, rx = radius, fill = fill }
end

local function white(alpha)
  return palette.fade(WHITE, alpha)
end

local sprites = {}

sprites.solid = svg.document { 4, 4, box(0, 0, 4, 4, 0, WHITE) }

sprites.disc = svg.document { 66, 66, padding = -1, svg.circle { cx = 33, cy = 33, r = 32, fill = WHITE } }

sprites.rounded = svg.document { 44, 44, border = 21, padding = -1, box(1, 1, 42, 42, 20, WHITE) }

-- The same, see-through: a light line over a coloured board that stays light whatever white it is tinted.
sprites.rounded_light = svg.document { 44, 44, border = 21, padding = -1, box(1, 1, 42, 42, 20, white(0.35)) }

sprites.soft_shadow = svg.document { 84, 84, border = 40, padding = -14,
  svg.blur("soft", 5),
  svg.g { filter = "url(#soft)", box(14, 14, 56, 56, 20, WHITE) },
}

-- Stands up from what is behind it: a row of a list, a tile.
sprites.card = svg.document { 34, 38, border = { 14, 17, 14, 14 }, padding = -1,
  box(1, 1, 32, 36, 11, palette.hex "9FB4D6"),
  box(2.25, 2.25, 29.5, 33.5, 9.75, palette.hex "D2E0F2"),
  box(2.25, 2.25, 29.5, 30.5, 9.75, WHITE),
}

-- Sunk into what is behind it: the bed of a list or a bar.
sprites.well = svg.document { 34, 38, border = { 14, 14, 14, 17 }, padding = -1,
  box(1, 1, 32, 36, 12, palette.hex "94ACD6"),
  box(3, 3, 28, 32, 10, palette.hex "C8D6EE"),
  box(3, 6, 28, 29, 10, WHITE),
}

-- The body of a popup or a large panel.
sprites.slab = svg.document { 56, 62, border = { 26, 32, 26, 26 }, padding = -1,
  box(1, 1, 54, 60, 23, OUTLINE),
  box(4, 4, 48, 54, 20, LIP),
  box(4, 4, 48, 48.5, 20, WHITE),
}

sprites.slab_light = svg.document { 56, 62, border = { 26, 32, 26, 26 }, padding = -1,
  svg.downward("edge", { { 0, WHITE }, { 0.4, white(0) } }),
  svg.rect { x = 5, y = 5, width = 46, height = 46, rx = 19, fill = "none", stroke = "url(#edge)", stroke_width = 2 },
}

-- A button is two sprites of one size: `button` in its colour, and `button_light` over it in a lighter one.
local BUTTON_BORDER, BUTTON_PADDING = { 17, 22, 17, 15 }, { -1, -4, -1, -1 }

sprites.button = svg.document { 38, 49, border = BUTTON_BORDER, padding = BUTTON_PADDING,
  box(1, 6, 36, 42, 14, SHADOW),
  box(1, 1, 36, 44, 14, OUTLINE),
  box(3, 3, 32, 40, 12, LIP),
  box(3, 3, 32, 35.5, 12, WHITE),
}

sprites.button_light = svg.document { 38, 49, border = BUTTON_BORDER, padding = BUTTON_PADDING,
  svg.downward("sheen", { { 0, white(0.8) }, { 0.5, white(0.42) }, { 0.5, white(0.2) }, { 1, white(0) } }),
  svg.downward("edge", { { 0, WHITE }, { 0.45, white(0.25) }, { 1, white(0.45) } }),
  box(3, 3, 32, 35.5, 12, "url(#sheen)"),
  svg.rect { x = 3.75, y = 3.75, width = 30.5, height = 34, rx = 11.25, fill = "none", stroke = "url(#edge)",
    stroke_width = 1.5 },
}

sprites.glint = svg.document { 12, 10,
  svg.path { d = "M2.2 7.6 Q3.2 3.2 7.2 2.2", fill = "none", stroke = WHITE, stroke_width = 2.6 },
  svg.circle { cx = 10.5, cy = 1.8, r = 1.1, fill = WHITE },
}

sprites.bar = svg.document { 22, 18, border = { 9, 8.5, 9, 8.5 }, padding = -1,
  box(1, 1, 20, 16, 7, palette.hex "E6CCC8"),
  box(1, 1, 20, 12.5, 6.25, WHITE),
}

-- Its band is 44 units high at the top, and its tails hang 30 units out on either side.
local function tail(transform)
  return svg.g { transform = transform, stroke = OUTLINE, stroke_width = 2.5,
    svg.path { d = "M42 15 H3 L13 34 L3 53 H42 Z", fill = palette.hex "D6C6CE" },
    svg.path { d = "M25 43 L42 53 V43 Z", fill = palette.hex "8A7896" },
  }
end

sprites.ribbon = svg.document { 104, 56, border = { 48, 0, 48, 0 },
  tail "translate(0 0)",
  tail "matrix(-1 0 0 1 104 0)",
  box(20, 0.5, 64, 45, 10, OUTLINE),
  box(22.5, 3, 59, 40, 7.5, palette.hex "DCCCCC"),
  box(22.5, 3, 59, 36, 7.5, WHITE),
}

sprites.ribbon_light = svg.document { 104, 56, border = { 48, 0, 48, 0 },
  svg.downward("sheen", { { 0, white(0.9) }, { 1, white(0) } }),
  box(22.5, 3, 59, 36, 7.5, "url(#sheen)"),
  box(29, 5.5, 46, 2, 1, WHITE),
}

sprites.glow = svg.document { 48, 48,
  svg.outward("glow", { { 0, WHITE }, { 0.35, white(0.7) }, { 0.7, white(0.2) }, { 1, white(0) } }),
  svg.circle { cx = 24, cy = 24, r = 24, fill = "url(#glow)" },
}

local RAYS = 12
local wedges = {}
for index = 0, RAYS - 1 do
  local function rim(part)
    local angle = (index + part) * 2 * math.pi / RAYS
    return ("%.2f %.2f"):format(48 + 48 * math.sin(angle), 48 - 48 * math.cos(angle))
  end
  wedges[#wedges + 1] = "M48 48 L" .. rim(-0.25) .. " L" .. rim(0.25) .. " Z"
end

sprites.rays = svg.document { 96, 96,
  svg.outward("fade", { { 0.2, WHITE }, { 1, white(0) } }),
  svg.path { d = wedges, fill = "url(#fade)" },
}

return sprites
