-- The super sneakers, worn over any character's shoes on the shared rig: big lime high-tops with a red flash and a
-- little wing at each heel. A skin for the rig's "SuperSneakers" renderer, hidden until the power-up shows it.

local parts = {}
for _, side in ipairs { "Left", "Right" } do
  local foot = side .. "Foot"
  local outward = side == "Left" and -1 or 1
  table.insert(parts, {
    people.mesh {
      shapes.box { size = { 1.6, 1.3, 3.0 }, bevel = 0.55, at = rig:at(foot, { 0, -0.2, 0.55 }), color = palette.lime, top = palette.grape },
      -- A dark tread inside the upper's outline: a foot kicked back at the camera shows a sole, not a white slab.
      shapes.box { size = { 1.5, 0.42, 2.85 }, bevel = 0.18, at = rig:at(foot, { 0, -0.72, 0.55 }), color = palette.darker(palette.lime, 0.55) },
      shapes.box { size = { 1.4, 1.1, 1.2 }, bevel = 0.4, at = rig:at(foot, { 0, 0.55, -0.3 }), color = palette.lime },
      shapes.box { size = { 0.12, 0.5, 1.9 }, at = rig:at(foot, { 0.82 * outward, -0.05, 0.5 }), turn = { 12, 0, 0 }, color = palette.ruby },
      -- The heel's wing, swept back and up.
      shapes.box { size = { 0.1, 0.5, 1.2 }, bevel = 0.05, at = rig:at(foot, { 0.86 * outward, 0.55, -0.95 }), turn = { -35, 0, 0 }, color = palette.white },
      shapes.box { size = { 0.1, 0.4, 0.9 }, bevel = 0.05, at = rig:at(foot, { 0.86 * outward, 0.2, -1.05 }), turn = { -20, 0, 0 }, color = palette.cloud },
    },
    foot,
  })
end

return rig:skin(parts)
