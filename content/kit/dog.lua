-- The guard's dog has a skeleton of its own: four legs, a neck, a head with ears, and a tail. It stands on y = 0 facing
-- +z, about 6 units high at the head. Turning works as on the people's rig (rig.lua): x bends forward or swings a leg
-- back, y turns right, z tilts to the left.

local bones = {
  { "Figure", at = { 0, 0, 0 } },
  { "Body", "Figure", at = { 0, 0, 0 }, moves = true, scales = true },
  { "Hips", "Body", at = { 0, 3.6, -2.2 }, moves = true },
  { "Chest", "Hips", at = { 0, 3.8, 1.8 } },
  { "Neck", "Chest", at = { 0, 4.4, 2.8 } },
  { "Head", "Neck", at = { 0, 5.6, 3.4 } },
  { "Tail", "Hips", at = { 0, 4.0, -3.0 } },
  { "TailTip", "Tail", at = { 0, 5.2, -4.2 } },
}

for _, side in ipairs { { "Left", -1 }, { "Right", 1 } } do
  local name, x = side[1], side[2]
  table.insert(bones, { name .. "FrontLeg", "Chest", at = { 0.9 * x, 3.2, 2.2 } })
  table.insert(bones, { name .. "FrontKnee", name .. "FrontLeg", at = { 0.9 * x, 1.6, 2.3 } })
  table.insert(bones, { name .. "FrontPaw", name .. "FrontKnee", at = { 0.9 * x, 0.4, 2.3 } })
  table.insert(bones, { name .. "BackLeg", "Hips", at = { 0.9 * x, 3.2, -2.2 } })
  table.insert(bones, { name .. "BackKnee", name .. "BackLeg", at = { 0.9 * x, 1.8, -1.8 } })
  table.insert(bones, { name .. "BackPaw", name .. "BackKnee", at = { 0.9 * x, 0.4, -2.3 } })
  table.insert(bones, { name .. "Ear", "Head", at = { 0.7 * x, 6.6, 3.1 } })
end

local dog = skeleton.new(bones)

-- Every clip that the dog has, by name. Enemies/Dog plays them all.
dog.CLIPS = {
  "Dog_Intro", "Dog_Run", "Dog_Jump", "Dog_Hangtime", "Dog_Landing", "Dog_DodgeLeft", "Dog_DodgeRight", "Dog_Roll",
  "Dog_DeathByTrain", "Dog_CatchLeft", "Dog_CatchRight",
}

return dog
