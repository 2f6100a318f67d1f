-- Skates with a rocket at each heel: a frame of four wheels under the sole.

local parts = {}
for _, side in ipairs { "Left", "Right" } do
  local foot = side .. "Foot"
  table.insert(parts, {
    people.mesh {
      shapes.box { size = { 0.5, 0.35, 2.9 }, bevel = 0.1, at = rig:at(foot, { 0, -0.95, 0.55 }), color = palette.iron },
      shapes.row {
        shapes.cylinder { radius = 0.32, height = 0.35, turn = { 0, 0, 90 }, sides = 10, color = palette.sun },
        count = 4, step = { 0, 0, 0.8 }, at = rig:at(foot, { 0, -1.25, -0.65 }),
      },
      shapes.cylinder { radius = 0.3, top_radius = 0.22, height = 0.9, turn = { 90, 0, 0 }, at = rig:at(foot, { 0, 0.1, -1.15 }), color = palette.chrome },
    },
    foot,
  })
end

return rig:skin(parts)
