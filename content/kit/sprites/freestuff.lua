-- The pictures of the free-stuff and challenges screens: the badges of the social networks and of our two studios on
-- the link cells, the generic link, and the footer icons of the daily word and the weekly hunt.

local function badge(fill, rim, mark)
  return svg.document { 32, 32,
    svg.rect { x = 2, y = 3.5, width = 28, height = 27, rx = 7, fill = palette.darker(rim, 0.3) },
    svg.rect { x = 2, y = 2, width = 28, height = 27, rx = 7, fill = fill, stroke = rim, stroke_width = 1.6 },
    mark,
  }
end

local function white(d, width)
  return svg.path { d = d, fill = "none", stroke = palette.white, stroke_width = width, stroke_linecap = "round",
    stroke_linejoin = "round" }
end

-- A wide plate with a mark on the left and the studio's name in white block capitals, outlined and dropped in a dark
-- shade of the rim's colour so that the name reads on the plate's bright fill.
local function studio(fill, rim, mark, name)
  local cell = math.min(2.4, 56 / (#name * 6 - 1))
  local shade = palette.darker(rim, 0.3)
  return svg.document { 96, 32,
    svg.rect { x = 2, y = 4, width = 92, height = 26, rx = 13, fill = palette.darker(rim, 0.3) },
    svg.rect { x = 2, y = 2, width = 92, height = 26, rx = 13, fill = fill, stroke = rim, stroke_width = 2 },
    svg.circle { cx = 16, cy = 15, r = 9, fill = palette.white },
    mark,
    letters.svg_word(name, { 59, 16.4 }, cell, shade, cell * 0.45),
    letters.svg_word(name, { 59, 15 }, cell, shade, cell * 0.45),
    letters.svg_word(name, { 59, 15 }, cell, palette.white),
  }
end

return {
  -- A page of friends: a lowercase f on a blue tile.
  social_facebook_logo = badge(palette.royale, palette.midnight,
    white("M19.5 8.5 H17.5 Q14.5 8.5 14.5 11.5 V24.5 M11 15 H19", 3.4)),
  -- Short messages: a speech bubble on a sky tile.
  social_twitter_logo = badge(palette.smurf, palette.royale,
    svg.path { d = "M8 10 H24 Q25.5 10 25.5 11.5 V19 Q25.5 20.5 24 20.5 H14 L9.5 24.5 V20.5 H8 Q6.5 20.5 6.5 19 "
      .. "V11.5 Q6.5 10 8 10 Z", fill = palette.white }),
  -- Videos: a play sign on a red tile.
  social_youtube_logo = badge(palette.ruby, palette.bordeaux,
    svg.path { d = "M12.5 9.5 L22.5 15.5 L12.5 21.5 Z", fill = palette.white }),
  -- Any other page: two chain links.
  social_generic_link_icon = badge(palette.storm, palette.midnight,
    white("M14 18 L18 14 M12.5 15.5 L10.5 17.5 Q8 20 10.5 22.5 Q13 25 15.5 22.5 L17.5 20.5 "
      .. "M14.5 11.5 L16.5 9.5 Q19 7 21.5 9.5 Q24 12 21.5 14.5 L19.5 16.5", 2.6)),
  -- The publisher's plate carries a star, the developer's a cog.
  logo_publisher = studio(palette.orange, palette.mahogany,
    svg.polygon { points = svg.star_points(16, 15.3, 5, 7, 3.4), fill = palette.orange }, "TARVO"),
  logo_developer = studio(palette.grass, palette.verdun,
    svg.path { d = "M16 9.5 V11.5 M16 18.5 V20.5 M10.5 15 H12.5 M19.5 15 H21.5 M12.2 11.2 L13.5 12.5 "
      .. "M18.5 17.5 L19.8 18.8 M19.8 11.2 L18.5 12.5 M13.5 17.5 L12.2 18.8 M16 12.3 A2.7 2.7 0 1 1 15.99 12.3 Z",
      fill = "none", stroke = palette.grass, stroke_width = 2 }, "QUEX"),

  -- The word hunt's footer button: a letter tile with a magnifier.
  icon_daily_challenge = svg.document { 32, 32,
    svg.rect { x = 4, y = 5, width = 18, height = 20, rx = 3, fill = palette.darker(palette.yolk, 0.35) },
    svg.rect { x = 4, y = 4, width = 18, height = 20, rx = 3, fill = palette.sun },
    svg.path { d = "M9 19 L13 9 L17 19 M10.5 15.5 H15.5", fill = "none", stroke = palette.midnight,
      stroke_width = 2.2 },
    svg.circle { cx = 22, cy = 21, r = 5.5, fill = palette.fade(palette.white, 0.6), stroke = palette.midnight,
      stroke_width = 2.4 },
    svg.path { d = "M26 25 L29.5 28.5", fill = "none", stroke = palette.midnight, stroke_width = 3 },
  },
  -- The weekly hunt's footer button: a token with a calendar's rings.
  icon_weekly_hunt = svg.document { 32, 32,
    svg.circle { cx = 16, cy = 17.5, r = 12, fill = palette.darker(palette.plum, 0.3) },
    svg.circle { cx = 16, cy = 16, r = 12, fill = palette.amethyst, stroke = palette.lavender, stroke_width = 2 },
    svg.polygon { points = svg.star_points(16, 16.5, 5, 7, 3.4), fill = palette.sun },
    svg.path { d = "M11 2.5 V7 M21 2.5 V7", fill = "none", stroke = palette.midnight, stroke_width = 2.6 },
  },
}
