-- The rig that every character shares: its bones, attach points and renderers, named for the character model to find.
-- It wears the first character of the roster, whose bundle replaces that look with the chosen one's; so a character
-- whose bundle cannot be had still shows as somebody. It plays the runner's clips (RunnerClips.lua).

local clips = {}
for _, name in ipairs(moves.RUNNER_CLIPS) do
  table.insert(clips, "Characters/Runner/" .. name)
end

local body, head = wardrobe.figure(roster[1])

local names = {
  modelName = "Model", headModelName = "HeadModel", spineTransformName = "Spine",
  rightShoulderTransformName = "RightShoulder", hipName = "Hip", leftFootName = "LeftFoot", rightFootName = "RightFoot",
  headJointName = "Head", rightHandName = "RightHand", eyeFocusPointOriginName = "EyeFocusOrigin",
  eyeFocusPointTargetName = "EyeFocusTarget", eyeSwitchName = "EyeSwitch", blendShapeControllerName = "BlendShapeController",
  meshSuperSneakerName = "SuperSneakers", doubleJumpersName = "DoubleJumpers", rocketSkatesName = "RocketSkates",
}
for number = 1, 9 do
  names["attachPoint" .. number .. "Name"] = "AttachPoint" .. number
end

return object "Slick" {
  ClipPlayer { defaultClip = "Characters/Runner/run", clips = clips },
  CharacterRig(names),
  CharacterCustomization {},
  AvatarAnimations {
    IdlesPopup = { "Characters/Idles/cheer", "Characters/Idles/wave" },
  },
  -- One set for every character: their own bundles carry no tournament clips.
  TopRunIdleAnimation {
    animationSettings = {
      {
        name = "",
        topRunStart = "Characters/Idles/topRunStart",
        topRunIdles = { "Characters/Idles/breath", "Characters/Idles/wave", "Characters/Idles/lookAround" },
        topRunHandMiss = { "Characters/Idles/topRunHandMiss" },
        topRunHandHit = { { clip = "Characters/Idles/topRunHandHit", propability = 1 } },
      },
    },
  },
  rig:objects(),
  object "Model" { rig:renderer { mesh = body, materials = { material.lit() } } },
  -- The face: the head, then the eyes, mouth and brows, which the eyes' animation scrolls on their own material.
  object "HeadModel" { rig:renderer { mesh = head, materials = { material.lit(), material.lit() } } },
  -- The power-ups' footwear, hidden until a power-up shows it.
  object "SuperSneakers" { rig:renderer { mesh = "Characters/Props/SuperSneakers", materials = { material.lit() } } },
  object "DoubleJumpers" { rig:renderer { mesh = "Characters/Props/DoubleJumpers", materials = { material.lit() } } },
  object "RocketSkates" { rig:renderer { mesh = "Characters/Props/RocketSkates", materials = { material.lit() } } },
}
