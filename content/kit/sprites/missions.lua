-- The pictures of the mission lists and the pause screen: the set's progress dots, its mystery-box reward, and the
-- signs of the pause screen's buttons and the video skip.

local function sign(size, body)
  return svg.sign(size, nil, body)
end

local function line(d, thickness)
  return function(color, transform)
    return svg.path { d = d, fill = "none", stroke = color, stroke_width = thickness, transform = transform }
  end
end

local function shape(d)
  return function(color, transform)
    return svg.path { d = d, fill = color, transform = transform }
  end
end

local function dot(fill, rim, shine)
  return svg.document { 24, 24,
    svg.circle { cx = 12, cy = 13, r = 10.5, fill = palette.darker(rim, 0.3) },
    svg.circle { cx = 12, cy = 12, r = 10.5, fill = rim },
    svg.circle { cx = 12, cy = 12, r = 8, fill = fill },
    svg.path { d = "M6.5 10 Q7.5 6.8 10.6 6", fill = "none", stroke = shine, stroke_width = 1.8 },
  }
end

return {
  mission_progress_dot = dot(palette.fade(palette.sky, 1), palette.storm, palette.fade(palette.white, 0.6)),
  mission_progress_dot_completed = svg.document { 24, 24,
    svg.circle { cx = 12, cy = 13, r = 10.5, fill = palette.avocado },
    svg.circle { cx = 12, cy = 12, r = 10.5, fill = palette.grass },
    svg.circle { cx = 12, cy = 12, r = 8, fill = palette.lime },
    svg.path { d = "M7.5 12.5 L10.5 15.5 L16.5 8.5", fill = "none", stroke = palette.white, stroke_width = 3 },
  },

  -- A parcel with a question on its side, in the mystery boxes' purple.
  mission_reward_box = svg.document { 32, 32,
    svg.rect { x = 4, y = 11, width = 24, height = 18, rx = 3, fill = palette.darker(palette.plum, 0.3) },
    svg.rect { x = 4, y = 10, width = 24, height = 18, rx = 3, fill = palette.amethyst },
    svg.rect { x = 2.5, y = 6, width = 27, height = 7, rx = 2.5, fill = palette.lavender },
    svg.rect { x = 14, y = 6, width = 4, height = 22, fill = palette.sun },
    svg.path { d = "M10 20 Q10 16.5 12.6 16.5 Q15 16.5 15 19", fill = "none", stroke = palette.white,
      stroke_width = 2.2 },
    svg.path { d = "M16 6 Q11 0.5 9 3.5 Q8 6 16 6 Q21 0.5 23 3.5 Q24 6 16 6", fill = palette.yolk },
  },

  -- The missions' footer button: a clipboard with a ticked line.
  icon_missions = svg.document { 32, 32,
    svg.rect { x = 6, y = 5, width = 20, height = 25, rx = 3, fill = palette.darker(palette.fox, 0.35) },
    svg.rect { x = 6, y = 4, width = 20, height = 25, rx = 3, fill = palette.orange },
    svg.rect { x = 9, y = 8, width = 14, height = 18, rx = 1.5, fill = palette.white },
    svg.rect { x = 11, y = 2, width = 10, height = 5, rx = 2, fill = palette.storm },
    svg.path { d = "M11 15 L13.5 17.5 L17.5 12.5", fill = "none", stroke = palette.grass, stroke_width = 2.2 },
    svg.path { d = "M11 22 H21", fill = "none", stroke = palette.slate, stroke_width = 1.8 },
  },

  sign_home = sign(24, {
    line("M4 12 L12 4.5 L20 12", 3.4),
    line("M6.5 10.5 V19.5 H17.5 V10.5", 3.4),
    shape "M10.3 19.5 V14.5 H13.7 V19.5 Z",
  }),
  sign_gear = sign(24, {
    line("M12 3.5 V6.5 M12 17.5 V20.5 M3.5 12 H6.5 M17.5 12 H20.5 M6 6 L8.1 8.1 M15.9 15.9 L18 18 "
      .. "M18 6 L15.9 8.1 M8.1 15.9 L6 18", 3.2),
    line("M12 7.2 A4.8 4.8 0 1 1 11.99 7.2 Z", 3.2),
  }),
  sign_resume = sign(24, { shape "M8 4.5 Q8 3.6 8.8 4 L19.2 11.2 Q20 12 19.2 12.8 L8.8 20 Q8 20.4 8 19.5 Z" }),
  sign_tv = sign(24, {
    line("M4 8 H20 V18.5 H4 Z", 2.6),
    line("M8.5 3.5 L12 7 L15.5 3.5", 2.2),
    shape "M10.2 10.5 L15 13.2 L10.2 16 Z",
  }),
}
