-- The store's and the boosts' own pieces: the four boxes of an upgrade's tiers, the clock of a deal's timer and the
-- glint that twinkles over a special deal. Surfaces are white and grey; the cells tint them.

local function doc(width, height, ...)
  return svg.document { width, height, ... }
end

local function box(fill, stroke)
  return doc(40, 24,
    svg.rect { x = 1.5, y = 1.5, width = 37, height = 21, rx = 6, fill = fill, stroke = stroke, stroke_width = 3 })
end

return {
  -- The next tier to buy stands out in gold; those bought are green; those out of reach are sunken slots.
  upgrade_tier = box(palette.sun, palette.dutch),
  upgrade_tier_active = box(palette.grass, palette.verdun),
  upgrade_tier_slot = box(palette.fade(palette.blueBlack, 0.25), palette.fade(palette.blueBlack, 0.35)),
  upgrade_tier_completed = box(palette.glow, palette.sun),

  clock = doc(16, 16,
    svg.circle { cx = 8, cy = 8, r = 6.5, fill = palette.white },
    svg.path { d = "M8 4 V8.5 L11 10", fill = "none", stroke = palette.shadow, stroke_width = 1.8,
      stroke_linecap = "round" }),
  clock_frame = doc(16, 16,
    svg.circle { cx = 8, cy = 8, r = 7, fill = "none", stroke = palette.white, stroke_width = 2 }),

  star_glint = doc(16, 16,
    svg.path { d = "M8 0 Q9 7 16 8 Q9 9 8 16 Q7 9 0 8 Q7 7 8 0 Z", fill = palette.white }),
}
