-- An orange tile: a letter of a character's name, in white, which the event chooses. A white star until it does.
return letters.look("LetterHuntCharacter", {
  shapes.extrusion { outline = shapes.rounded_rectangle(4.6, 4.6, 1, 3), depth = 1, bevel = 0.3,
    color = palette.orange },
}, CharacterLetterPickup, {
  shapes.extrusion { outline = shapes.star(4, 1.6, 0.6), depth = 1.4, color = palette.white },
}, { cell = 0.7, depth = 1.4, color = palette.white })
