-- The menus' 3D characters, drawn over the interface by a camera of their own. Positions are in interface units: a
-- model placed for a screen (15 to 21 times its size) stands about 200 units tall. The navigation switches the main
-- anchors off while a popup is in front; popups that show a character of their own put it under the tutorial anchor,
-- which stays on.

local TUTORIAL_RAISE = 72  -- Units above the other anchors.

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
    ModelPrefab = "Prefabs/Menu/CharacterModel", celebrationBackgroundHelper = ref "CelebrationBackground",
  },
  -- The celebrations draw their rays themselves; this keeps the high score's run, which starts fast from the far right
  -- and slows as it nears the front, as the runner's pace falls.
  object "CelebrationBackground" { active = false,
    CelebrationBackgroundHelper { _bragCurve = { keys = { { 0, 0, 0, 3 }, { 1, 1, 0, 0 } } } },
  },
  -- Each showing puts the camera at its holder, looking in along z; what it draws must not depend on its scale.
  object "Camera3DHolder" {
    at = { 0, 0, -1000 },
    object "Camera3D" {
      Camera { orthographic = true, orthographicSize = 1, nearPlane = 0.05, farPlane = 12, clears = "Depth",
        layerMask = layer_mask("3DGUI"), depth = 11 },
    },
  },
  -- The small models of the character and board screens' scrolling rows, which stand in the interface itself: drawn
  -- over the screens, under the large model and the rows' own overlays.
  object "Camera3DClipHolder" {
    at = { 0, 0, -1000 },
    object "Camera3DClip" {
      Camera { orthographic = true, orthographicSize = 1, nearPlane = 0.05, farPlane = 12, clears = "Depth",
        layerMask = layer_mask("3DCLIP"), depth = 10.5 },
    },
  },
  -- The celebration's boxes and prizes come out in the middle of the screen, above the reward's text.
  anchor "CelebrationPopupAnchor",
  -- The anchors' own places come from their fit to the device; their holder stands the models on the lower half.
  object "Anchors" { at = { 0, -120, 0 },
    -- The character and board screens each stand their model on a stage of theirs, by moving and scaling this holder.
    object "CharacterHolder" {
      anchor("CharacterAnchor", "CharacterAnchor"),
    },
    -- The game-over screen stands this holder between its score card and its bottom row, in the middle of the screen,
    -- and shrinks it where the character would not fit.
    object "GameOverHolder" {
      anchor("GameOverAnchor", "GameOverAnchor"),
    },
    -- Higher, so that the high score's runner ends its run with its shoes above "tap to continue", and an unlocked
    -- character or board stands clear of its name.
    object "RaisedAnchors" { at = { 0, TUTORIAL_RAISE, 0 },
      anchor("TutorialPopupAnchor", "TutorialPupupAnchor"),
    },
    anchor "HuntPrizeAnchor",
    anchor "PauseScreenAnchor",
    anchor "WeeklyHuntRewardAnchor",
    anchor "DailyChallengeRewardAnchor",
    -- Smaller and higher, so that the promoted character stands on its popup's stage, clear of the button beneath.
    object "CharacterPromotionAnchor" { at = { -42, 112, 0 }, scale = 0.65 },
  },
}
