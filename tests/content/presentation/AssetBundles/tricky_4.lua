-- An outfit that has no use for the plain hang-time on the pogo stick, and runs its own way when it brags.
return bundle(object {
  CharacterCustomizationBundle {
    _outfit = {
      ExcludedAnimationsNames = { "hangtime" },
      HighscoreAnimationName = { ValueFieldName = "Value", Value = "run2" },
    },
  },
})
