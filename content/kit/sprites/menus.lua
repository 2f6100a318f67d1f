-- The menus' frame: the top bar's settings icon (its key and board are with the items), the footers' icons, and the
-- small markers that breadcrumbs and badges put on buttons.

local function outlined(width, height, ...)
  return svg.document { width, height, ... }
end

local function disc(x, y, r, fill, stroke, width)
  return svg.circle { cx = x, cy = y, r = r, fill = fill, stroke = stroke or "none", stroke_width = width or 0 }
end

local function line(d, color, width)
  return svg.path { d = d, fill = "none", stroke = color, stroke_width = width }
end

local function sign(d, width)
  return svg.sign(24, width, { d })
end

return {
  -- The top bar tints this a dark grey over a grey button, so it reads by its shape alone: eight chunky teeth that
  -- fill the square, and a hub cut through to the button behind.
  settings = outlined(32, 32,
    svg.path { d = "M12.9 6.0 L12.8 1.8 L19.2 1.8 L19.1 6.0 L20.9 6.7 L23.8 3.8 L28.2 8.2 L25.3 11.1 L26.0 12.9 "
      .. "L30.2 12.8 L30.2 19.2 L26.0 19.1 L25.3 20.9 L28.2 23.8 L23.8 28.2 L20.9 25.3 L19.1 26.0 L19.2 30.2 "
      .. "L12.8 30.2 L12.9 26.0 L11.1 25.3 L8.2 28.2 L3.8 23.8 L6.7 20.9 L6.0 19.1 L1.8 19.2 L1.8 12.8 L6.0 12.9 "
      .. "L6.7 11.1 L3.8 8.2 L8.2 3.8 L11.1 6.7 Z M16 11 A5 5 0 1 0 16 21 A5 5 0 1 0 16 11 Z",
      fill = palette.white, fill_rule = "evenodd" }),

  gift = outlined(24, 24,
    svg.rect { x = 4, y = 10, width = 16, height = 11, rx = 1.5, fill = palette.white },
    svg.rect { x = 3, y = 7, width = 18, height = 4, rx = 1.5, fill = palette.white },
    line("M12 7 V21", palette.shadow, 2),
    line("M12 7 Q7 1 6.5 5.5 Q7 7 12 7 Q17 7 17.5 5.5 Q17 1 12 7", palette.white, 2)),

  -- Badges: a round sticker under a number or a mark.
  notification_counter_sticker = outlined(20, 20, disc(10, 10, 9, palette.ruby, palette.white, 2)),
  -- White, for a marker that takes the colour of what it leads to.
  breadcrumb_sticker = outlined(20, 20, disc(10, 10, 9.5, palette.white)),
  exclamation = outlined(8, 16,
    svg.rect { x = 2, y = 1, width = 4, height = 9, rx = 2, fill = palette.white },
    disc(4, 13.5, 2, palette.white)),
  exclamation_sticker = outlined(20, 20, disc(10, 10, 9, palette.orange, palette.white, 2),
    svg.rect { x = 8.5, y = 4.5, width = 3, height = 7, rx = 1.5, fill = palette.white },
    disc(10, 14.5, 1.6, palette.white)),

  -- Footer icons.
  icon_back_menu = sign("M14 5 L7 12 L14 19 M7 12 H19", 4),
  icon_characters = sign("M12 11 A4 4 0 1 0 12 3 A4 4 0 1 0 12 11 M4.5 21 Q5 14 12 14 Q19 14 19.5 21", 3.4),
  icon_boards = sign("M3 11 H21 M6 15 A1 1 0 1 0 6.1 15 M18 15 A1 1 0 1 0 18.1 15", 4),
  icon_store = sign("M5 9 H19 L18 20 H6 Z M9 9 V6.5 A3 3 0 0 1 15 6.5 V9", 3),
  icon_awards = sign("M7 4 H17 V9 A5 5 0 0 1 7 9 Z M12 14 V18 M8 20 H16", 3),
  icon_me = sign("M12 12 A4 4 0 1 0 12 4 A4 4 0 1 0 12 12 M5 21 Q6 14.5 12 14.5 Q18 14.5 19 21", 3.4),
  icon_boosts = sign("M12 3 L6 13 H11 L10 21 L18 10 H13 Z", 3),
  icon_earn = sign("M12 4 A8 8 0 1 0 12.1 4 M12 8 V16 M9.5 10 H14", 3),
}
