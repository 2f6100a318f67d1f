-- The pictures of the revive offer and of buying in a run: keys, the video sign and coin packs. The large icons of the
-- three consumables that a run sells are with the power-ups.

local OUTLINE = palette.blueBlack

-- A television with a play sign, the mark of every watch-a-video button.
local tv = svg.document { 32, 32, padding = -1,
  svg.g { stroke = OUTLINE, stroke_width = 2.4,
    svg.path { d = "M11 4.5 L16 9 L21 4.5", fill = "none" },
    svg.rect { x = 3, y = 9, width = 26, height = 18, rx = 4, fill = palette.white },
    svg.rect { x = 6.5, y = 12, width = 19, height = 12, rx = 2.5, fill = palette.peacock },
    svg.path { d = "M13.5 14.6 L19.8 18 L13.5 21.4 Z", fill = palette.sun, stroke_width = 1.6 },
  },
}

local COIN_GOLD = svg.downward("packgold",
  { { 0.1, palette.lighter(palette.sun, 0.45) }, { 0.55, palette.sun }, { 1, palette.yolk } })

local function coin(x, y, r)
  return svg.g { stroke = OUTLINE, stroke_width = 2,
    svg.ellipse { cx = x, cy = y + 2, rx = r, ry = r * 0.42, fill = palette.fox },
    svg.ellipse { cx = x, cy = y, rx = r, ry = r * 0.42, fill = "url(#packgold)" },
  }
end

-- A heap of coins: the more coins, the higher the heap.
local function coin_pile(size, layers)
  local parts = { COIN_GOLD }
  local scale = size / 48
  local body = { transform = ("scale(%s)"):format(scale) }
  for layer = 1, layers do
    local y = 40 - layer * 5
    body[#body + 1] = coin(16, y, 10)
    body[#body + 1] = coin(32, y + 1, 10)
    if layer < layers then
      body[#body + 1] = coin(24, y - 2.5, 10)
    end
  end
  parts[#parts + 1] = svg.g(body)
  return svg.document { size, size, padding = -1, table.unpack(parts) }
end

local function icon_background(fill)
  return svg.document { 48, 48, padding = -1,
    svg.circle { cx = 24, cy = 24, r = 22, fill = fill, stroke = OUTLINE, stroke_width = 2.5 },
    svg.circle { cx = 24, cy = 24, r = 17, fill = palette.lighter(fill, 0.25) },
  }
end

return {
  -- The key, as everywhere else, and two of them crossed on the offer that asks for several.
  revive_key = icons.icon(icons.key(), 32),
  revive_keys_large = icons.icon(icons.flatten(icons.placed("rotate(-28 14 14) translate(1 -3)", icons.key()),
    icons.placed("rotate(22 14 14) translate(-1 6)", icons.key())), 72),
  video_tv = tv,
  coin_pack_4 = coin_pile(48, 4),
  coin_pile_large = coin_pile(72, 3),
  icon_background_normal = icon_background(palette.boston),
}
