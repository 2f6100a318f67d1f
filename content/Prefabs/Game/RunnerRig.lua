-- The people's shared rig, wearing the first character. The rig finds its parts by these names, so every character
-- and outfit that is built on the same skeleton can be dressed on it.
local RIG_PARTS = {
  modelName = "Model",
  headModelName = "HeadModel",
  spineTransformName = "Spine",
  rightShoulderTransformName = "RightShoulder",
  hipName = "Hip",
  leftFootName = "LeftFoot",
  rightFootName = "RightFoot",
  headJointName = "Head",
  rightHandName = "RightHand",
  eyeFocusPointOriginName = "EyeFocusOrigin",
  eyeFocusPointTargetName = "EyeFocusTarget",
  eyeSwitchName = "EyeSwitch",
  blendShapeControllerName = "BlendShapeController",
}
for number = 1, 9 do
  RIG_PARTS["attachPoint" .. number .. "Name"] = "AttachPoint" .. number
end

return use "Characters/Slick" { name = "RunnerRig", CharacterRig(RIG_PARTS) }
