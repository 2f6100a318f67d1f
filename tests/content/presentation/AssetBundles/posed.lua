-- A character with its own poses for the character list, and none for events.

return bundle(object {
  CharacterAssetsBundle {
    ScrollbarPose = rig:clip("posedList", { frames = 1, wrap = "Clamp" }, { { 0, skeleton.symmetric { RightShoulder = { 0, 0, 60 } } } }),
    ScrollbarHeadPose = rig:clip("posedHead", { frames = 1, wrap = "Clamp" }, { { 0, { Head = { -20, 30 } } } }),
  },
})
