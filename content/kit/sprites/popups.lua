-- The house style of popups: the outline around a popup's body, and its round close button.

local RUBY, BORDEAUX = palette.ruby, palette.bordeaux

return {
  -- A thick rounded ring, white to take the outline's colour; nine-sliced around its corners.
  popup_outline = svg.document { 60, 60, border = 26, padding = -1,
    svg.rect { x = 3, y = 3, width = 54, height = 54, rx = 22, fill = "none", stroke = palette.white,
      stroke_width = 6 },
  },
  -- A red button with a lip, a light top and a white cross, drawn in its own colours.
  btn_close = svg.document { 32, 32,
    svg.circle { cx = 16, cy = 17.5, r = 14.5, fill = BORDEAUX },
    svg.circle { cx = 16, cy = 16, r = 14.5, fill = RUBY, stroke = BORDEAUX, stroke_width = 2 },
    svg.path { d = "M7 12 A 10 9 0 0 1 25 12", fill = "none", stroke = palette.fade(palette.white, 0.45),
      stroke_width = 2.5 },
    svg.path { d = "M11 11 L21 21 M21 11 L11 21", fill = "none", stroke = palette.shadow, stroke_width = 4.5,
      transform = "translate(0 1)" },
    svg.path { d = "M11 11 L21 21 M21 11 L11 21", fill = "none", stroke = palette.white, stroke_width = 4.5 },
  },
}
