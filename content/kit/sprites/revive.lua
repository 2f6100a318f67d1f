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

-- A stack of `count` coins lying flat, seen from a little above: an orange side with a line at each coin, under the
-- gold face of the top one. Only the stack's outline is dark, so that the heap stays bright.
local function stack(x, bottom, count)
  local step, rx, ry = 2.8, 6, 2.4
  local top = bottom - count * step
  local lines = {}
  for index = 1, count - 1 do
    local y = top + index * step
    lines[#lines + 1] = ("M%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f"):format(x - rx, y, rx, ry, x + rx, y)
  end
  return {
    icons.path(("M%.1f %.1f V%.1f A%.1f %.1f 0 0 0 %.1f %.1f V%.1f Z"):format(x - rx, top, bottom, rx, ry, x + rx,
      bottom, top), palette.orange),
    icons.line(table.concat(lines, " "), palette.fox, 0.9),
    icons.ellipse(x, top, rx, ry, palette.sun),
    svg.ellipse { cx = x, cy = top, rx = rx * 0.55, ry = ry * 0.5, fill = "none", stroke = palette.yolk,
      stroke_width = 0.9 },
  }
end

-- Heaps of coins: the more coins, the higher the heaps, with a standing coin of the game in front.
local function coin_pile(size, layers)
  return icons.icon(icons.flatten(stack(8.5, 22, layers + 1), stack(19.5, 23, layers),
    icons.placed("translate(14 19.5) scale(0.6) translate(-14 -14)", icons.coin(14, 14, 8))), size)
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
