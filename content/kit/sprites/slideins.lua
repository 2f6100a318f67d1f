-- The banners' own icons, one for each kind of news that has no picture of its own, drawn as the items are.

local path, rect, circle, stroked, glint = icons.path, icons.rect, icons.circle, icons.stroked, icons.glint
local SIZE = 40 -- As a banner shows its icon.

return {
  -- A letter of the daily word: a gold tile with a letter on it.
  slidein_letter = icons.icon({
    rect(4, 4, 20, 20, 5, palette.sun),
    svg.rect { x = 6.5, y = 6, width = 15, height = 3, rx = 1.5, fill = palette.fade(palette.white, 0.5) },
    stroked("M9.4 20 L14 8.4 L18.6 20 M11 16 H17", palette.white, 2.4),
  }, SIZE),

  -- A line of news: a speech bubble.
  slidein_text = icons.icon({
    path("M6 5 H22 Q25 5 25 8 V16 Q25 19 22 19 H13 L8 23.5 V19 H6 Q3 19 3 16 V8 Q3 5 6 5 Z", palette.white),
    circle(9, 12, 1.6, palette.push),
    circle(14, 12, 1.6, palette.push),
    circle(19, 12, 1.6, palette.push),
  }, SIZE),

  -- A brag sent to friends: a loud-hailer.
  slidein_brag = icons.icon({
    path("M4 11 H9 L20 5 V23 L9 17 H4 Z", palette.coral),
    rect(6, 17, 4, 6, 1.5, palette.ruby),
    stroked("M22.5 10 Q24.5 14 22.5 18", palette.sun, 2),
    glint "M6 13 H9",
  }, SIZE),

  -- A letter of a character's name: a name tag.
  slidein_name_letter = icons.icon({
    path("M3 9 Q3 6 6 6 H19 L25 14 L19 22 H6 Q3 22 3 19 Z", palette.bubblegum),
    circle(20, 14, 1.8, palette.white),
    stroked("M6.6 19 L10 9.6 L13.4 19 M7.8 15.6 H12.2", palette.white, 2.2),
  }, SIZE),

  -- A character's whole name: a rosette with tails.
  slidein_name_reward = icons.icon({
    path("M9 16 L6 26 L10 24 L12 27 L14 18 Z", palette.ruby),
    path("M19 16 L22 26 L18 24 L16 27 L14 18 Z", palette.ruby),
    icons.polygon(svg.star_points(14, 12, 12, 10.5, 8.6), palette.bubblegum),
    circle(14, 12, 6.4, palette.sun),
    icons.polygon(svg.star_points(14, 12.3, 5, 4, 1.9), palette.glow),
  }, SIZE),
}
