-- A character with an idle of its own for the name event, which simple screens are told to leave alone.
return bundle(object {
  CharacterAssetsBundle {
    NameEventScreenIdle = rig:clip("trickyNameIdle", { frames = 30, wrap = "Loop" }, { { 0, { Head = { -10 } } } }),
    UseCustomEventScreenIdle = false,
  },
})
