-- An orange tile with a white star: a letter of a character's name. The event puts the letter on it.
return pickups.look("LetterHuntCharacter", {
  shapes.extrusion { outline = shapes.rounded_rectangle(4.6, 4.6, 1, 3), depth = 1, bevel = 0.3,
    color = palette.orange },
  shapes.extrusion { outline = shapes.star(4, 1.6, 0.6), depth = 1.4, color = palette.white },
})
