-- Builds the light characters of the character list, the event popups and the simple screens.

local combine, symmetric = skeleton.combine, skeleton.symmetric

-- Standing proud for an event: hands on hips, chin up.
local PROUD = symmetric {
  Head = { -8 }, Chest = { -4 },
  RightShoulder = { 10, 0, 40 }, RightElbow = { -95 }, RightHand = { 0, -30, 0 },
  RightThigh = { -4, 0, 5 },
}

return object "CharacterModelPreviewFactory" {
  CharacterModelPreviewFactory {
    characterModelPreviewTemplate = "Prefabs/Menu/CharacterPreview",
    defaultEventScreenPose = rig:clip("defaultEventPose", { frames = 1, wrap = "Clamp" }, { { 0, PROUD } }),
    -- A slow sway from foot to foot.
    defaultEnventScreenIdle = rig:clip("defaultEventIdle", { frames = 90, wrap = "Loop", lag = { Head = 3 } }, {
      { 0, PROUD }, { 45, combine(PROUD, { Body = { 0, 0, 3, move = { 0.2, 0, 0 } }, Head = { -8, 6 } }) },
    }),
    eventScreenShader = "Shaders/Lit",
    eventScreenOutfitShader = "Shaders/Lit",
  },
}
