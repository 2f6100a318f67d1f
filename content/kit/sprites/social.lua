-- The pictures of the banners and the friends lists: award cans and tournament medals in four metals, the cloud-save
-- signs, a large coin, mystery boxes and the face that stands in for a friend without a picture.

local METALS = {
  bronze = { light = palette.hex "F2B27A", mid = palette.hex "C9793A", dark = palette.hex "7A3E17" },
  silver = { light = palette.hex "FFFFFF", mid = palette.hex "C4D3E0", dark = palette.hex "5E7187" },
  gold = { light = palette.glow, mid = palette.sun, dark = palette.safran },
  diamond = { light = palette.cloud, mid = palette.smurf, dark = palette.royale },
}

local function can(metal)
  local id = "can_" .. metal
  local colours = METALS[metal]
  return svg.document { 32, 40,
    svg.downward(id, { { 0, colours.light }, { 0.5, colours.mid }, { 1, colours.dark } }),
    svg.rect { x = 5, y = 5.5, width = 22, height = 32, rx = 5, fill = colours.dark },
    svg.rect { x = 5, y = 4, width = 22, height = 32, rx = 5, fill = "url(#" .. id .. ")", stroke = colours.dark,
      stroke_width = 1.6 },
    svg.ellipse { cx = 16, cy = 6, rx = 11, ry = 3, fill = colours.light, stroke = colours.dark, stroke_width = 1.4 },
    svg.rect { x = 8, y = 15, width = 16, height = 11, rx = 2, fill = palette.fade(palette.white, 0.75) },
    svg.path { d = "M10 20.5 H22", stroke = colours.dark, stroke_width = 2 },
  }
end

local function medal(metal)
  local id = "medal_" .. metal
  local colours = METALS[metal]
  return svg.document { 32, 36,
    svg.outward(id, { { 0, colours.light }, { 0.7, colours.mid }, { 1, colours.dark } }),
    svg.path { d = "M9 2 L14 14 M23 2 L18 14", stroke = palette.ruby, stroke_width = 5 },
    svg.circle { cx = 16, cy = 23.2, r = 11, fill = colours.dark },
    svg.circle { cx = 16, cy = 22, r = 11, fill = "url(#" .. id .. ")", stroke = colours.dark, stroke_width = 1.6 },
    svg.polygon { points = svg.star_points(16, 22.4, 5, 6, 3.2), fill = colours.light, stroke = colours.dark,
      stroke_width = 1 },
  }
end

-- The light that swells over a tournament medal when the player's row first shows it.
local function medal_glow(metal)
  local id = "medal_glow_" .. metal
  local colours = METALS[metal]
  return svg.document { 32, 36,
    svg.outward(id, { { 0, palette.white }, { 0.45, palette.fade(colours.light, 0.8) }, { 1, palette.fade(colours.light, 0) } }),
    svg.circle { cx = 16, cy = 22, r = 15, fill = "url(#" .. id .. ")" },
  }
end

local function cloud(fill)
  return svg.path { d = "M8 24 A6 6 0 0 1 8.5 12.2 A8 8 0 0 1 23.6 10.6 A6.5 6.5 0 0 1 25 24 Z", fill = fill,
    stroke = palette.midnight, stroke_width = 2 }
end

local function badge(fill, path)
  return svg.document { 20, 20,
    svg.circle { cx = 10, cy = 10.8, r = 8.6, fill = palette.midnight },
    svg.circle { cx = 10, cy = 10, r = 8.6, fill = fill, stroke = palette.white, stroke_width = 1.6 },
    svg.path { d = path, fill = "none", stroke = palette.white, stroke_width = 2.6 },
  }
end

local function box(lid, body, ribbon)
  return svg.document { 40, 40,
    svg.rect { x = 6, y = 15, width = 28, height = 21, rx = 3, fill = body, stroke = palette.midnight, stroke_width = 2 },
    svg.rect { x = 3, y = 8, width = 34, height = 9, rx = 3, fill = lid, stroke = palette.midnight, stroke_width = 2 },
    svg.rect { x = 17, y = 8, width = 6, height = 28, fill = ribbon },
    svg.path { d = "M11 22.5 Q11 19.5 14 19.5 Q17 19.5 17 22 Q17 24 14.2 25 V27.5 M14.2 31 V31.1", fill = "none",
      stroke = palette.white, stroke_width = 2.4 },
  }
end

return {
  icon_bronze_can = can "bronze",
  icon_silver_can = can "silver",
  icon_gold_can = can "gold",
  icon_diamond_can = can "diamond",

  icon_bronze_medal = medal "bronze",
  icon_silver_medal = medal "silver",
  icon_gold_medal = medal "gold",
  icon_diamond_medal = medal "diamond",
  icon_bronze_medal_glow = medal_glow "bronze",
  icon_silver_medal_glow = medal_glow "silver",
  icon_gold_medal_glow = medal_glow "gold",
  icon_diamond_medal_glow = medal_glow "diamond",

  ic_cloud = svg.document { 32, 32, cloud(palette.white) },
  ic_brdrcmb_error = svg.document { 32, 32, cloud(palette.peach),
    svg.path { d = "M16.5 12 V18 M16.5 21.5 V21.6", stroke = palette.bordeaux, stroke_width = 3 } },
  ic_brdrcmb_conflict = svg.document { 32, 32, cloud(palette.sun),
    svg.path { d = "M11 15 H22 L19 12 M22 19 H11 L14 22", fill = "none", stroke = palette.safran, stroke_width = 2.4 } },
  ic_check = badge(palette.grass, "M5.8 10.4 L8.8 13.4 L14.2 7.2"),
  ic_x_red = badge(palette.ruby, "M6.8 7 L13.2 13.4 M13.2 7 L6.8 13.4"),

  icon_coin_large = svg.document { 48, 48,
    svg.downward("coin_large", { { 0.1, palette.lighter(palette.sun, 0.45) }, { 0.55, palette.sun }, { 1, palette.yolk } }),
    svg.circle { cx = 24, cy = 25.6, r = 22, fill = palette.mahogany },
    svg.circle { cx = 24, cy = 24, r = 22, fill = palette.fox },
    svg.circle { cx = 24, cy = 22.8, r = 19, fill = "url(#coin_large)" },
    svg.circle { cx = 24, cy = 22.8, r = 13.5, fill = palette.dutch },
    svg.circle { cx = 24, cy = 23.6, r = 12.6, fill = palette.orange },
    svg.polygon { points = svg.star_points(24, 23.8, 5, 8.4, 4.5), fill = palette.glow },
  },

  slidein_mysterybox = box(palette.amethyst, palette.plum, palette.sun),
  slidein_super_mysterybox = box(palette.sun, palette.dutch, palette.ruby),

  -- The lock over the placeholder friends of a leaderboard: a padlock with a keyhole.
  icon_lock = svg.document { 32, 32,
    svg.path { d = "M10.5 15 V10.5 A5.5 5.5 0 0 1 21.5 10.5 V15", fill = "none", stroke = palette.midnight,
      stroke_width = 5 },
    svg.path { d = "M10.5 15 V10.5 A5.5 5.5 0 0 1 21.5 10.5 V15", fill = "none", stroke = palette.smoke,
      stroke_width = 2.6 },
    svg.rect { x = 5.5, y = 14, width = 21, height = 16, rx = 4, fill = palette.sun, stroke = palette.midnight,
      stroke_width = 1.8 },
    svg.circle { cx = 16, cy = 20.5, r = 2.6, fill = palette.safran },
    svg.rect { x = 15, y = 21, width = 2, height = 5, rx = 1, fill = palette.safran },
  },

  -- A helper's coin pouch: a tied sack with a coin on it.
  coin_pouch = svg.document { 40, 40,
    svg.path { d = "M13 13 Q6 21 7 29 Q8 36 20 36 Q32 36 33 29 Q34 21 27 13 Z", fill = palette.midnight },
    svg.path { d = "M13 12 Q6 20 7 28 Q8 35 20 35 Q32 35 33 28 Q34 20 27 12 Z", fill = palette.timber,
      stroke = palette.midnight, stroke_width = 1.8 },
    svg.path { d = "M12 6 Q16 10 20 9 Q24 10 28 6 L26 13 H14 Z", fill = palette.sand, stroke = palette.midnight,
      stroke_width = 1.8 },
    svg.rect { x = 12.5, y = 11.5, width = 15, height = 3.4, rx = 1.7, fill = palette.ruby, stroke = palette.midnight,
      stroke_width = 1.2 },
    svg.circle { cx = 20, cy = 25, r = 6.5, fill = palette.sun, stroke = palette.safran, stroke_width = 1.8 },
    svg.path { d = "M20 21.5 V28.5", stroke = palette.safran, stroke_width = 2 },
  },

  -- The same pouch while no log-in lets it fill: greyed, under a padlock.
  ic_lock = svg.document { 40, 40,
    svg.path { d = "M13 12 Q6 20 7 28 Q8 35 20 35 Q32 35 33 28 Q34 20 27 12 Z", fill = palette.chrome,
      stroke = palette.slate, stroke_width = 1.8 },
    svg.path { d = "M15 20 V16.5 A5 5 0 0 1 25 16.5 V20", fill = "none", stroke = palette.midnight, stroke_width = 4.4 },
    svg.path { d = "M15 20 V16.5 A5 5 0 0 1 25 16.5 V20", fill = "none", stroke = palette.smoke, stroke_width = 2.2 },
    svg.rect { x = 11, y = 19, width = 18, height = 13, rx = 3.5, fill = palette.sun, stroke = palette.midnight,
      stroke_width = 1.6 },
    svg.circle { cx = 20, cy = 24.5, r = 2.2, fill = palette.safran },
  },

  -- The face of a friend without a picture: a round head and shoulders on a disc of sky, as round as the pictures
  -- that the lists cut from the players' own.
  avatar_dummy = svg.document { 48, 48,
    svg.clipPath { id = "avatar_disc", svg.circle { cx = 24, cy = 24, r = 24 } },
    svg.g { clip_path = "url(#avatar_disc)",
      svg.circle { cx = 24, cy = 24, r = 24, fill = palette.sky },
      svg.circle { cx = 24, cy = 19, r = 9, fill = palette.boston },
      svg.path { d = "M8 46 Q10 31 24 31 Q38 31 40 46 Z", fill = palette.boston },
    },
  },
}
