-- Pictures of the front and game-over screens' buttons: white signs with a soft drop, like the other signs.

local function drawn(thickness, ...)
  return svg.sign(24, thickness, { ... })
end

local function filled(path)
  return svg.document { 24, 24,
    svg.path { d = path, fill = palette.shadow, transform = "translate(0 1)" },
    svg.path { d = path, fill = palette.white, stroke = palette.white, stroke_width = 1.5, stroke_linejoin = "round" },
  }
end

return {
  sign_play = filled "M8 4.5 L19.5 12 L8 19.5 Z",
  sign_info = svg.document { 24, 24,
    svg.circle { cx = 12, cy = 12.8, r = 10.5, fill = palette.bordeaux },
    svg.circle { cx = 12, cy = 12, r = 10.5, fill = palette.ruby, stroke = palette.white, stroke_width = 2 },
    svg.path { d = "M12 10.5 V17.5", fill = "none", stroke = palette.white, stroke_width = 3.2,
      stroke_linecap = "round" },
    svg.circle { cx = 12, cy = 6.6, r = 1.9, fill = palette.white },
  },
  -- A runner's head and shoulders: the player's own menu.
  icon_runner = drawn(3, "M12 4.5 A 3.6 3.6 0 1 1 11.99 4.5", "M5 20 Q5 13 12 13 Q19 13 19 20"),
  -- A shopping bag.
  icon_bag = drawn(2.8, "M5 9 H19 L18 20 H6 Z", "M9 9 V7 A 3 3 0 0 1 15 7 V9"),
  -- A cup for the tournament.
  icon_cup = drawn(2.8, "M7 4.5 H17 V9 A 5 5 0 0 1 7 9 Z", "M12 14 V18", "M8 19.5 H16",
    "M7 6.5 H4.5 Q4.5 10 7.5 10.5", "M17 6.5 H19.5 Q19.5 10 16.5 10.5"),
  -- Two friends, one behind the other: the friends' menu, apart from the tournament's cup above it.
  icon_friends = drawn(2.8, "M9.5 6 A 3 3 0 1 1 9.49 6", "M3.5 20 Q3.5 14 9.5 14 Q15.5 14 15.5 20",
    "M16 4.6 A 2.6 2.6 0 1 1 15.99 4.6", "M17.5 12.5 Q21 13 21 18"),
  -- A ticked list of missions.
  icon_list = drawn(2.8, "M4.5 6.5 L6 8 L8.5 5", "M11 6.5 H19.5", "M4.5 12.5 L6 14 L8.5 11", "M11 12.5 H19.5",
    "M5 18.5 H8", "M11 18.5 H19.5"),
  -- A hoverboard from the side.
  icon_board = drawn(2.8, "M3.5 11 Q3.5 8.5 6 8.5 H18 Q20.5 8.5 20.5 11 Q20.5 13.5 18 13.5 H6 Q3.5 13.5 3.5 11 Z",
    "M7 16.5 H9", "M15 16.5 H17"),
  -- A calendar page for the events.
  icon_calendar = drawn(2.6, "M4.5 6.5 H19.5 V19.5 H4.5 Z", "M4.5 10.5 H19.5", "M8.5 4 V8", "M15.5 4 V8",
    "M9 14.5 L11 16.5 L15 12.5"),
  -- A film for the free videos.
  icon_video = drawn(2.6, "M4 7 H15 V17 H4 Z", "M15 10.5 L20 7.5 V16.5 L15 13.5"),
  -- A box with a question on it.
  icon_box = drawn(2.6, "M4.5 9 H19.5 V19.5 H4.5 Z", "M3.5 5.5 H20.5 V9 H3.5 Z", "M12 5.5 V19.5"),
}
