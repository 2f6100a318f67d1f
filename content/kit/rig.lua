-- The skeleton that all people share (see skeleton.lua for what it can do). It stands on y = 0 facing +z, with its right
-- at +x and its arms hanging. With a head about 2.8 across it is 11 units, or four heads, tall.
--
--     local crouch = skeleton.symmetric { Hip = { 20, move = { 0, -1, 0 } }, RightThigh = { -60 }, RightKnee = { 80 } }
--     return rig:clip("landing", { frames = 9, lag = { Head = 1 } }, { { 0, {} }, { 3, crouch }, { 9, {} } })
--
-- Which way a positive angle turns:
--   x  leans the trunk and head forward, swings a limb back, bends a knee and points the toes. Elbows bend with -x.
--   y  turns to the right.
--   z  leans the trunk to the left, and lifts a right limb out to its side.

local FEET = { 0, 0, 0 }

local bones = {
  { "Figure", at = FEET },
  { "Body", "Figure", at = FEET, moves = true, scales = true }, -- Squashes towards the ground, and leans from it.
  { "Hip", "Body", at = { 0, 4.4, 0 }, moves = true }, -- Rolls and somersaults turn here.
  { "Spine", "Hip", at = { 0, 5, 0 } },
  { "Chest", "Spine", at = { 0, 6.3, 0 } },
  { "Head", "Chest", at = { 0, 8, 0 } },
}

for _, side in ipairs { { "Left", -1 }, { "Right", 1 } } do
  local name, x = side[1], side[2]
  table.insert(bones, { name .. "Shoulder", "Chest", at = { 1.4 * x, 7.3, 0 } })
  table.insert(bones, { name .. "Elbow", name .. "Shoulder", at = { 1.7 * x, 5.9, 0 } })
  table.insert(bones, { name .. "Hand", name .. "Elbow", at = { 1.9 * x, 4.6, 0 } })
  table.insert(bones, { name .. "Thigh", "Hip", at = { 0.65 * x, 4.2, 0 } })
  table.insert(bones, { name .. "Knee", name .. "Thigh", at = { 0.7 * x, 2.5, 0 } })
  table.insert(bones, { name .. "Foot", name .. "Knee", at = { 0.75 * x, 0.8, 0 } })
end

-- The first carries the board or the pogo stick; the others are for an outfit's props.
for number = 1, 9 do
  table.insert(bones, { "AttachPoint" .. number, "Figure", at = FEET, socket = true, moves = true })
end

-- While a clip holds the switch above y = 0.5 it has the eyes, which then look from the origin to the target.
table.insert(bones, { "EyeSwitch", "Figure", at = FEET, socket = true, moves = true })
table.insert(bones, { "EyeFocusOrigin", "Head", at = { 0, 9.4, 0 }, socket = true })
table.insert(bones, { "EyeFocusTarget", "Head", at = { 0, 9.4, 10 }, socket = true, moves = true })

-- Its position, rotation and scale are the weights of the face's shapes, so all of them rest at zero.
table.insert(bones, { "BlendShapeController", "Figure", at = FEET, scale = { 0, 0, 0 }, socket = true, moves = true, scales = true })

return skeleton.new(bones)
