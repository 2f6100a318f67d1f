-- Springs strapped under the shoes, for the double jump: a coil and a pad under each sole.

local parts = {}
for _, side in ipairs { "Left", "Right" } do
  local foot = side .. "Foot"
  local coils = {}
  for turn = 0, 2 do
    table.insert(coils, shapes.torus {
      radius = 0.5, thickness = 0.16, sides = 10, steps = 5, at = rig:at(foot, { 0, -1.0 - 0.32 * turn, 0.55 }), color = palette.chrome,
    })
  end
  table.insert(parts, {
    people.mesh {
      coils,
      shapes.box { size = { 1.5, 0.22, 2.6 }, bevel = 0.1, at = rig:at(foot, { 0, -0.86, 0.55 }), color = palette.dutch },
      shapes.box { size = { 1.3, 0.25, 1.4 }, bevel = 0.1, at = rig:at(foot, { 0, -1.85, 0.55 }), color = palette.dutch },
    },
    foot,
  })
end

return rig:skin(parts)
