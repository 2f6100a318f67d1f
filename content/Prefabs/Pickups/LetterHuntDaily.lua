-- A yellow tile framed in blue: the letter of the daily word that the hunt looks for next, in orange. An orange star
-- until the hunt has a word.
return letters.look("LetterHuntDaily", {
  shapes.extrusion { outline = shapes.rounded_rectangle(5, 5, 1.2, 3), depth = 0.8, bevel = 0.2,
    color = palette.boston },
  shapes.extrusion { outline = shapes.rounded_rectangle(4, 4, 0.8, 3), depth = 1.2, bevel = 0.2,
    color = palette.sun },
}, DailyLetterPickup, {
  shapes.extrusion { outline = shapes.star(5, 1.3, 0.55), depth = 1.6, color = palette.dutch },
}, { cell = 0.62, depth = 1.6, color = palette.dutch })
