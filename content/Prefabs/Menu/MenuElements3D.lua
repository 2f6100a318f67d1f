-- The menus' 3D characters, drawn over the interface by a camera of their own. Positions are in interface units: a
-- model placed for a screen (15 to 21 times its size) stands about 200 units tall. The navigation switches the main
-- anchors off while a popup is in front; popups that show a character of their own put it under the tutorial anchor,
-- which stays on.

local function anchor(name, kind)
  return object(name) { kind and UIScaleDown3dModels { anchorType = kind } or nil }
end

return object "MenuElements3D" {
  layer = "3DGUI",
  UIModelController {
    CharacterAnchor = ref "CharacterAnchor", GameOverAnchor = ref "GameOverAnchor",
    CelebrationPopupAnchor = ref "CelebrationPopupAnchor", TutorialPopupAnchor = ref "TutorialPopupAnchor",
    HuntPrizeAnchor = ref "HuntPrizeAnchor", PauseScreenAnchor = ref "PauseScreenAnchor",
    WeeklyHuntRewardAnchor = ref "WeeklyHuntRewardAnchor", DailyChallengeRewardAnchor = ref "DailyChallengeRewardAnchor",
    CharacterPromotionAnchor = ref "CharacterPromotionAnchor",
    ModelPrefab = "Prefabs/Menu/CharacterModel",
  },
  -- Each showing puts the camera at its holder, looking in along z; what it draws must not depend on its scale.
  object "Camera3DHolder" {
    at = { 0, 0, -1000 },
    object "Camera3D" {
      Camera { orthographic = true, orthographicSize = 1, nearPlane = 0.05, farPlane = 12, clears = "Depth",
        layerMask = layer_mask("3DGUI"), depth = 11 },
    },
  },
  -- The anchors' own places come from their fit to the device; their holder stands the models on the lower half.
  object "Anchors" { at = { 0, -120, 0 },
    anchor("CharacterAnchor", "CharacterAnchor"),
    anchor("GameOverAnchor", "GameOverAnchor"),
    anchor "CelebrationPopupAnchor",
    anchor("TutorialPopupAnchor", "TutorialPupupAnchor"),
    anchor "HuntPrizeAnchor",
    anchor "PauseScreenAnchor",
    anchor "WeeklyHuntRewardAnchor",
    anchor "DailyChallengeRewardAnchor",
    anchor "CharacterPromotionAnchor",
  },
}
