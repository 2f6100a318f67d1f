-- The guard's dog: a sandy terrier with a dark saddle, floppy ears and a red collar with a tag. Its clips are in
-- DogClips.lua.

local FUR, SADDLE, MUZZLE, NOSE = palette.desert, palette.bark, palette.cream, palette.blueBlack

local function mesh(parts)
  return shapes.mesh { parts, sun = 0, occlusion = 0 }
end

local function leg(top, knee, paw)
  local a, b, c = dog:at(top), dog:at(knee), dog:at(paw)
  return {
    mesh {
      shapes.tube { path = { a, b, c }, radius = 0.48, taper = 0.75, sides = 8, color = FUR },
      shapes.sphere { radius = 0.5, scale = { 1, 0.7, 1.3 }, at = { c[1], c[2] - 0.05, c[3] + 0.25 }, color = MUZZLE },
    },
    top, knee, paw,
  }
end

local parts = {
  {
    mesh {
      shapes.capsule { radius = 1.45, height = 5.8, turn = { 90, 0, 0 }, at = dog:at("Hips", { 0, 0.1, 2.0 }), color = FUR },
      shapes.capsule { radius = 1.1, height = 3.6, scale = { 1.25, 1, 0.55 }, turn = { 90, 0, 0 }, at = dog:at("Hips", { 0, 0.95, 1.6 }), color = SADDLE },
    },
    "Hips", "Chest", softness = 1.0,
  },
  {
    mesh {
      shapes.capsule { radius = 0.8, height = 2.4, turn = { -35, 0, 0 }, at = dog:at("Neck", { 0, 0.5, 0.2 }), color = FUR },
      shapes.torus { radius = 0.8, thickness = 0.3, turn = { -35, 0, 0 }, at = dog:at("Neck", { 0, 0.2, 0.1 }), color = palette.ruby },
      shapes.cylinder { radius = 0.25, height = 0.08, turn = { 90, 0, 0 }, at = dog:at("Neck", { 0, -0.5, 1.0 }), color = palette.sun },
    },
    "Neck",
  },
  {
    mesh {
      shapes.sphere { radius = 1.15, sides = 14, at = dog:at("Head", { 0, 0.2, 0 }), color = FUR },
      shapes.capsule { radius = 0.6, height = 1.8, turn = { 90, 0, 0 }, at = dog:at("Head", { 0, -0.2, 1.2 }), color = MUZZLE },
      shapes.sphere { radius = 0.3, at = dog:at("Head", { 0, 0.05, 2.05 }), color = NOSE },
      shapes.sphere { radius = 0.2, scale = { 1, 1.3, 0.6 }, at = dog:at("Head", { 0.48, 0.55, 0.95 }), mirror = "x", color = palette.midnight },
      shapes.sphere { radius = 0.3, scale = { 1.3, 0.5, 0.8 }, at = dog:at("Head", { 0.5, 0.85, 0.85 }), mirror = "x", color = SADDLE },
      -- Panting as it runs: a tongue lolling out of the side of its mouth.
      shapes.capsule { radius = 0.26, height = 1.0, scale = { 1, 1, 0.4 }, turn = { 20, 0, 15 }, at = dog:at("Head", { 0.25, -0.85, 1.55 }), color = palette.bubblegum },
    },
    "Head",
  },
  {
    mesh {
      shapes.tube { path = { dog:at "Tail", dog:at "TailTip" }, radius = 0.34, taper = 0.6, sides = 6, color = SADDLE },
      -- A pale tip, which the camera behind the runner sees wag.
      shapes.sphere { radius = 0.3, scale = { 1, 1.4, 1 }, at = dog:at("TailTip", { 0, 0.1, -0.1 }), color = MUZZLE },
    },
    "Tail", "TailTip",
  },
}

for _, side in ipairs { "Left", "Right" } do
  table.insert(parts, leg(side .. "FrontLeg", side .. "FrontKnee", side .. "FrontPaw"))
  table.insert(parts, leg(side .. "BackLeg", side .. "BackKnee", side .. "BackPaw"))
  -- Haunches, so that the hind legs grow out of the body and are not sticks.
  table.insert(parts, {
    mesh { shapes.sphere { radius = 0.95, scale = { 0.55, 1.05, 1.1 }, at = dog:at(side .. "BackLeg", { 0, -0.25, 0.15 }), color = FUR } },
    side .. "BackLeg",
  })
  table.insert(parts, {
    mesh { shapes.sphere { radius = 0.55, scale = { 0.45, 1.2, 0.9 }, at = dog:at(side .. "Ear", { 0, -0.45, 0 }), color = SADDLE } },
    side .. "Ear",
  })
end

local clips = {}
for _, name in ipairs(dog.CLIPS) do
  table.insert(clips, "Enemies/Dog/" .. name)
end

return object "Dog" {
  ClipPlayer { defaultClip = "Enemies/Dog/Dog_Run", clips = clips },
  dog:objects(),
  dog:renderer { mesh = dog:skin(parts), materials = { material.lit() } },
}
