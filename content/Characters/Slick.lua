-- Zadi, the runner everyone starts with: a street painter in a hoodie and a back-to-front cap, with a backpack of spray
-- cans that tells her apart from behind. She plays the runner's clips (RunnerClips.lua).

local LOOK = {
  skin = palette.skin_brown, top = palette.coral, sleeves = palette.coral, legs = palette.peacock, shoes = palette.sun,
  soles = palette.white, hair = palette.bark, eyes = palette.midnight,
}

local parts = people.body(LOOK)

-- A cap worn back to front, the peak over the nape.
table.insert(parts, {
  people.mesh {
    shapes.sphere { radius = 1.56, sides = 16, scale = { 1, 0.66, 1.02 }, at = rig:at("Head", { 0, 2.0, -0.1 }), color = palette.boston },
    shapes.box {
      size = { 2.0, 0.22, 1.5 }, bevel = 0.1, at = rig:at("Head", { 0, 1.75, -1.75 }), turn = { -12, 0, 0 }, color = palette.sun,
    },
    shapes.sphere { radius = 0.25, at = rig:at("Head", { 0, 2.95, -0.1 }), color = palette.sun },
    shapes.sphere { radius = 0.5, at = rig:at("Head", { 0, 2.0, 1.05 }), scale = { 1.6, 0.8, 0.6 }, color = LOOK.hair },
  },
  "Head",
})

-- The hood down on her shoulders, a pocket, and the backpack with two cans standing out of it.
table.insert(parts, {
  people.mesh {
    shapes.torus { radius = 0.95, thickness = 0.8, at = rig:at("Chest", { 0, 0.55, -0.35 }), turn = { -25, 0, 0 }, color = palette.ruby },
    shapes.box { size = { 1.8, 0.9, 0.3 }, bevel = 0.2, at = rig:at("Spine", { 0, 0.4, 1.05 }), color = palette.ruby },
    shapes.box { size = { 2.3, 2.5, 1.2 }, bevel = 0.45, at = rig:at("Chest", { 0, -0.6, -1.55 }), color = palette.teal },
    shapes.box { size = { 1.6, 0.9, 0.35 }, bevel = 0.25, at = rig:at("Chest", { 0, -1.3, -2.2 }), color = palette.turquoise },
    shapes.cylinder { radius = 0.3, height = 1.3, bevel = 0.08, at = rig:at("Chest", { 0.55, 0.75, -1.55 }), color = palette.bubblegum },
    shapes.cylinder { radius = 0.3, height = 1.1, bevel = 0.08, at = rig:at("Chest", { -0.5, 0.65, -1.6 }), color = palette.lime },
    shapes.sphere { radius = 0.18, at = rig:at("Chest", { 0.55, 1.5, -1.55 }), color = palette.white },
    shapes.sphere { radius = 0.18, at = rig:at("Chest", { -0.5, 1.3, -1.6 }), color = palette.white },
  },
  "Chest",
})

-- Rolled-up ankles of the jeans.
for _, side in ipairs { "Left", "Right" } do
  table.insert(parts, {
    people.mesh { shapes.torus { radius = 0.55, thickness = 0.45, at = rig:at(side .. "Foot", { 0, 0.55, 0 }), color = palette.push } },
    side .. "Knee", side .. "Foot",
  })
end

local clips = {}
for _, name in ipairs(moves.RUNNER_CLIPS) do
  table.insert(clips, "Characters/Runner/" .. name)
end

-- The face, which carries the blink, is drawn apart from the body, so that the head can be swapped or animated alone.
local body, head = {}, {}
for _, part in ipairs(parts) do
  table.insert(#part == 2 and part[2] == "Head" and head or body, part)
end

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
  rig:objects(),
  object "Model" { rig:renderer { mesh = rig:skin(body), materials = { material.lit() } } },
  object "HeadModel" { rig:renderer { mesh = rig:skin(head, people.SHAPES), materials = { material.lit() } } },
  -- The power-ups' footwear, hidden until a power-up shows it.
  object "SuperSneakers" { rig:renderer { mesh = "Characters/Props/SuperSneakers", materials = { material.lit() } } },
  object "DoubleJumpers" { rig:renderer { mesh = "Characters/Props/DoubleJumpers", materials = { material.lit() } } },
  object "RocketSkates" { rig:renderer { mesh = "Characters/Props/RocketSkates", materials = { material.lit() } } },
}
