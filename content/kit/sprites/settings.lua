-- The icons of the options' rows: a round badge in the row's colour with a white sign, 30 units across, and the marks
-- that a row and a list cell put over them.

local SIZE = 30

local function badge(fill, ...)
  local ink = palette.darker(fill, 0.35)
  return svg.document { SIZE, SIZE,
    svg.circle { cx = 15, cy = 16, r = 13.5, fill = ink },
    svg.circle { cx = 15, cy = 15, r = 13.5, fill = fill, stroke = ink, stroke_width = 1.5 },
    svg.path { d = "M6.5 11 A 10 9 0 0 1 23.5 11", fill = "none", stroke = palette.fade(palette.white, 0.35),
      stroke_width = 2 },
    ...,
  }
end

local function line(path, width)
  return svg.path { d = path, fill = "none", stroke = palette.white, stroke_width = width or 2.6,
    stroke_linecap = "round", stroke_linejoin = "round" }
end

local function shape(path)
  return svg.path { d = path, fill = palette.white }
end

local CLOUD = "M9.5 20.5 H20.5 A3.5 3.5 0 0 0 20.5 13.5 A5 5 0 0 0 11 12.5 A4 4 0 0 0 9.5 20.5 Z"

return {
  icon_musicOn = badge(palette.amethyst,
    line("M12 20 V9.5 L20.5 8 V18", 2.4),
    svg.circle { cx = 10.2, cy = 20.2, r = 2.6, fill = palette.white },
    svg.circle { cx = 18.7, cy = 18.2, r = 2.6, fill = palette.white }),
  icon_soundOn = badge(palette.orange,
    shape "M7.5 12.5 H11 L15.5 8.5 V21.5 L11 17.5 H7.5 Z",
    line("M18.5 11.5 Q21 15 18.5 18.5", 2.2),
    line("M21 9 Q25.5 15 21 21", 2.2)),
  icon_upgrade_button = badge(palette.boston,
    svg.circle { cx = 15, cy = 15, r = 7.5, fill = "none", stroke = palette.white, stroke_width = 2.2 },
    svg.circle { cx = 15, cy = 15, r = 3.2, fill = palette.white }),
  icon_country_settings = badge(palette.ruby,
    line("M10 22.5 V7.5", 2.4),
    shape "M10.5 8 H21 L18.5 11.5 L21 15 H10.5 Z"),
  icon_language_settings = badge(palette.peacock,
    shape "M7.5 9.5 Q7.5 7.5 9.5 7.5 H20.5 Q22.5 7.5 22.5 9.5 V17 Q22.5 19 20.5 19 H13 L9.5 22.5 V19 Q7.5 19 7.5 17 Z",
    svg.path { d = "M12.2 16.5 L15 9.8 L17.8 16.5 M13.3 14.2 H16.7", fill = "none", stroke = palette.peacock,
      stroke_width = 1.8, stroke_linejoin = "round" }),
  ic_cloudsave_blank = badge(palette.slate, shape(CLOUD)),
  ic_cloudsave_connected = badge(palette.grass, shape(CLOUD),
    svg.path { d = "M12.2 16.8 L14.3 18.8 L18.2 14.2", fill = "none", stroke = palette.grass, stroke_width = 1.8,
      stroke_linecap = "round", stroke_linejoin = "round" }),
  settings_facebook_icon = badge(palette.royale,
    svg.circle { cx = 11.5, cy = 11.5, r = 3, fill = palette.white },
    svg.circle { cx = 18.5, cy = 11.5, r = 3, fill = palette.white },
    shape "M6.5 21 Q6.5 16 11.5 16 Q16.5 16 16.5 21 Z",
    shape "M13.5 21 Q13.5 16 18.5 16 Q23.5 16 23.5 21 Z"),
  icon_top_run_settings = badge(palette.dutch,
    shape "M10 8 H20 V12 Q20 17 15 17 Q10 17 10 12 Z",
    line("M10 10 H7.5 Q7.5 14 10.5 14.5 M20 10 H22.5 Q22.5 14 19.5 14.5", 1.6),
    shape "M13.8 17 H16.2 V20 H18.5 V22.5 H11.5 V20 H13.8 Z"),
  icon_reminder = badge(palette.coral,
    shape "M15 7 Q20.5 7 20.5 13 V17 L22.5 19.5 H7.5 L9.5 17 V13 Q9.5 7 15 7 Z",
    svg.circle { cx = 15, cy = 21.5, r = 2, fill = palette.white }),
  icon_support = badge(palette.teal,
    line("M11.5 12 Q11.5 8 15 8 Q18.5 8 18.5 11.5 Q18.5 14 15 15.5 V17", 2.6),
    svg.circle { cx = 15, cy = 21.2, r = 1.7, fill = palette.white }),
  icon_consent = badge(palette.christi,
    shape "M15 6.5 L22 9 V14 Q22 20 15 23.5 Q8 20 8 14 V9 Z",
    svg.path { d = "M11.8 14.8 L14.2 17.2 L18.4 12.2", fill = "none", stroke = palette.christi, stroke_width = 2,
      stroke_linecap = "round", stroke_linejoin = "round" }),
  popup_settings_i = badge(palette.smurf,
    svg.circle { cx = 15, cy = 9.2, r = 1.9, fill = palette.white },
    line("M15 13 V21.5", 3)),
  -- Over a row's icon while its option is off.
  icon_option_off = svg.document { 16, 16,
    svg.circle { cx = 8, cy = 8, r = 7, fill = palette.ruby, stroke = palette.white, stroke_width = 1.5 },
    line("M5.2 5.2 L10.8 10.8 M10.8 5.2 L5.2 10.8", 2) },
  -- The tick of the chosen entry of a list.
  icon_character_selected = svg.document { 24, 24,
    svg.circle { cx = 12, cy = 12.8, r = 10.5, fill = palette.verdun },
    svg.circle { cx = 12, cy = 12, r = 10.5, fill = palette.grass },
    line("M7.2 12.2 L10.6 15.6 L16.8 8.8", 2.8) },
  -- The country chosen for the next tournament: a clock.
  icon_timer = svg.document { 24, 24,
    svg.circle { cx = 12, cy = 12.8, r = 10.5, fill = palette.royale },
    svg.circle { cx = 12, cy = 12, r = 10.5, fill = palette.smurf },
    line("M12 6.5 V12 L15.5 14.5", 2.6) },
  -- The country whose tournament still runs while another is chosen: a paler tick.
  icon_character_owned = svg.document { 24, 24,
    svg.circle { cx = 12, cy = 12.8, r = 10.5, fill = palette.fade(palette.verdun, 0.5) },
    svg.circle { cx = 12, cy = 12, r = 10.5, fill = palette.fade(palette.grass, 0.55) },
    line("M7.2 12.2 L10.6 15.6 L16.8 8.8", 2.8) },
  -- The sticker's mark for news that has no number.
  sign_exclamation = svg.document { 12, 20, line("M6 3.5 V11.5", 3.4), svg.circle { cx = 6, cy = 16.5, r = 2, fill = palette.white } },
  -- A ring that turns while the row waits for a log-in.
  spinner = svg.document { 24, 24,
    svg.circle { cx = 12, cy = 12, r = 9, fill = "none", stroke = palette.fade(palette.white, 0.35), stroke_width = 3 },
    svg.path { d = "M12 3 A 9 9 0 0 1 21 12", fill = "none", stroke = palette.white, stroke_width = 3,
      stroke_linecap = "round" } },
}
