-- The pictures of the revive offer and of buying in a run: keys, the video sign, coin packs and the large icons of the
-- three consumables that a run sells.

local OUTLINE = palette.blueBlack

local function glint(d)
  return svg.path { d = d, fill = "none", stroke = palette.fade(palette.white, 0.85), stroke_width = 1.8 }
end

local GOLD = svg.downward("keygold",
  { { 0.1, palette.lighter(palette.sun, 0.45) }, { 0.55, palette.sun }, { 1, palette.yolk } })

-- A key lying on its side: a ring for a bow, a shaft and two teeth.
local function key(size)
  local scale = size / 32
  return svg.document { size, size, padding = -1, GOLD,
    svg.g { transform = ("scale(%s)"):format(scale), stroke = OUTLINE, stroke_width = 2.4,
      svg.path { d = "M14 14 H28 V18.5 H25.5 V22.5 H21.5 V18.5 H19 V21 H15.5 V18.5 H14 Z", fill = "url(#keygold)" },
      svg.circle { cx = 9.5, cy = 16.2, r = 6.5, fill = "url(#keygold)" },
      svg.circle { cx = 9.5, cy = 16.2, r = 2.4, fill = palette.fox },
    },
    glint(("M%s %s Q%s %s %s %s"):format(5.6 * scale, 14 * scale, 6.6 * scale, 11.2 * scale, 9.4 * scale,
      10.8 * scale)),
  }
end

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

-- The three consumables, large, as the popup that sells one shows them.
local function large(body)
  return svg.document { 96, 96, padding = -2, svg.g { stroke = OUTLINE, stroke_width = 4, table.unpack(body) } }
end

return {
  revive_key = key(32),
  revive_keys_large = svg.document { 72, 72, padding = -1, GOLD,
    svg.g { transform = "translate(36 36) rotate(-28) scale(1.9) translate(-17 -16.5)", stroke = OUTLINE, stroke_width = 2.4,
      svg.path { d = "M14 14 H28 V18.5 H25.5 V22.5 H21.5 V18.5 H19 V21 H15.5 V18.5 H14 Z", fill = "url(#keygold)" },
      svg.circle { cx = 9.5, cy = 16.2, r = 6.5, fill = "url(#keygold)" },
      svg.circle { cx = 9.5, cy = 16.2, r = 2.4, fill = palette.fox },
    },
  },
  video_tv = tv,
  coin_pack_4 = coin_pile(48, 4),
  coin_pile_large = coin_pile(72, 3),
  icon_background_normal = icon_background(palette.boston),

  icon_upgrades_hoverboard_large = large {
    svg.path { d = "M10 58 Q6 46 20 42 L76 30 Q90 28 88 40 Q86 50 74 52 L22 62 Q12 64 10 58 Z", fill = palette.push },
    svg.path { d = "M24 50 L70 40", fill = "none", stroke = palette.sun, stroke_width = 6 },
    svg.circle { cx = 28, cy = 64, r = 5, fill = palette.midnight },
    svg.circle { cx = 72, cy = 55, r = 5, fill = palette.midnight },
  },
  icon_upgrades_headstart2000_large = large {
    svg.path { d = "M38 72 Q48 92 58 72 Z", fill = palette.orange },
    svg.path { d = "M30 74 L30 56 L38 46 Z M66 74 L66 56 L58 46 Z", fill = palette.ruby },
    svg.path { d = "M48 8 Q68 24 64 50 L61 74 H35 L32 50 Q28 24 48 8 Z", fill = palette.white },
    svg.circle { cx = 48, cy = 40, r = 8, fill = palette.peacock },
    svg.path { d = "M38 20 Q48 10 58 20 Z", fill = palette.ruby },
  },
  icon_upgrades_scorebooster_large = large {
    svg.path { d = "M10 66 A38 38 0 0 1 86 66 Z", fill = palette.push },
    svg.path { d = "M22 66 A26 26 0 0 1 74 66 Z", fill = palette.sky },
    svg.path { d = "M48 66 L70 34", fill = "none", stroke = palette.ruby, stroke_width = 6 },
    svg.circle { cx = 48, cy = 66, r = 7, fill = palette.midnight },
    svg.path { d = "M30 82 H66", fill = "none", stroke = palette.sun, stroke_width = 6 },
  },
}
