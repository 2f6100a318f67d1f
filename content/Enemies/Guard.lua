-- The guard who chases the runner: a stout grown-up in a blue uniform, with a peaked cap, a moustache and a whistle.
-- He stands on the people's rig, a third taller than the children. His clips are in GuardClips.lua.

local LOOK = {
  skin = palette.skin_fair, top = palette.royale, sleeves = palette.royale, legs = palette.oxford, shoes = palette.stroking,
  soles = palette.iron, hair = false, eyes = palette.midnight, belly = 1.22,
}

local parts = people.body(LOOK)

local FRINGE = {}
for step = 0, 8 do
  local around = math.rad(100 + step * 20)
  table.insert(FRINGE, rig:at("Head", { 1.28 * math.sin(around), 1.6, 1.28 * math.cos(around) }))
end

table.insert(parts, {
  people.mesh {
    -- The peaked cap, with its badge.
    shapes.cylinder { radius = 1.55, top_radius = 1.75, height = 1.1, bevel = 0.3, at = rig:at("Head", { 0, 2.55, -0.05 }), color = palette.midnight },
    shapes.cylinder { radius = 1.5, height = 0.3, at = rig:at("Head", { 0, 2.05, 0 }), color = palette.yolk },
    shapes.box { size = { 2.2, 0.18, 1.2 }, bevel = 0.08, at = rig:at("Head", { 0, 2.05, 1.55 }), turn = { 12, 0, 0 }, color = palette.blueBlack },
    shapes.sphere { radius = 0.3, scale = { 1, 1, 0.4 }, at = rig:at("Head", { 0, 2.6, 1.62 }), color = palette.sun },
    -- Grey sideburns and a big moustache.
    shapes.sphere { radius = 0.45, scale = { 0.5, 1, 0.9 }, at = rig:at("Head", { 1.25, 1.7, -0.2 }), mirror = "x", color = palette.smoke },
    -- A grey fringe round the back of his bald head, under the cap: what the camera behind the runner sees of him.
    shapes.tube { path = FRINGE, radius = 0.3, taper = 1, sides = 8, color = palette.smoke },
    -- Bushy grey brows over a frown.
    shapes.box { size = { 0.7, 0.26, 0.3 }, bevel = 0.1, turn = { 0, 0, 14 }, mirror = "x", at = rig:at("Head", { 0.5, 1.86, 1.28 }), color = palette.smoke },
    shapes.capsule { radius = 0.28, height = 1.6, turn = { 0, 0, 90 }, at = rig:at("Head", { 0, 0.8, 1.42 }), color = palette.slate },
  },
  "Head",
})

table.insert(parts, {
  people.mesh {
    shapes.sphere { radius = 0.35, scale = { 1, 1, 0.4 }, at = rig:at("Chest", { 0.8, 0.3, 1.15 }), color = palette.sun },
    shapes.box { size = { 0.5, 1.8, 0.25 }, bevel = 0.1, at = rig:at("Chest", { 0, -0.6, 1.2 }), color = palette.crimson },
    shapes.torus { radius = 0.9, thickness = 0.35, at = rig:at("Chest", { 0, 0.75, 0 }), color = palette.ocean },
    shapes.cylinder { radius = 0.18, height = 1.2, turn = { 0, 0, 90 }, at = rig:at("Chest", { -0.9, 0, 1.2 }), color = palette.chrome },
  },
  "Chest",
})

-- His belt and buckle, and the torch at his hip that shows from behind.
table.insert(parts, {
  people.mesh {
    shapes.cylinder { radius = 1.62, height = 0.55, at = rig:at("Spine", { 0, -0.6, 0 }), scale = { 1, 1, 0.82 }, color = palette.bark },
    shapes.box { size = { 0.7, 0.55, 0.2 }, bevel = 0.08, at = rig:at("Spine", { 0, -0.6, 1.35 }), color = palette.yolk },
    shapes.cylinder { radius = 0.32, height = 1.8, bevel = 0.1, at = rig:at("Spine", { -1.5, -1.2, -0.6 }), color = palette.stroking },
    shapes.sphere { radius = 0.25, at = rig:at("Spine", { -1.5, -2.2, -0.6 }), color = palette.glow },
  },
  "Spine",
})

local clips = {}
for _, name in ipairs(moves.GUARD_CLIPS) do
  table.insert(clips, "Enemies/Guard/" .. name)
end

return object "Guard" {
  scale = moves.GUARD_SCALE,
  ClipPlayer { defaultClip = "Enemies/Guard/Guard_Run", clips = clips },
  rig:objects(),
  rig:renderer { mesh = rig:skin(parts, people.SHAPES), materials = { material.lit() } },
}
