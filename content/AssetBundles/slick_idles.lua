-- What the runner does while the menus show her.
return bundle(object {
  CharacterIdlesBundle {
    StartClip = "Characters/Idles/wave",
    Idles = { "Characters/Idles/wave", "Characters/Idles/lookAround", "Characters/Idles/stretch" },
    ExcludedGameOverIdles = { "Characters/Idles/wave" },
  },
})
