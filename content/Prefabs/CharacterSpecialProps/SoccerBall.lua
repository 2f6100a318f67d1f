-- A ball waiting in front of the right foot, its dark patches turned to the front.

offer("special prop", "SoccerBall")

local patches = {}
for _, at in ipairs { { 0, 0.72, 0 }, { 0.68, 0.22, 0 }, { -0.68, 0.22, 0 }, { 0.42, -0.58, 0.2 }, { -0.42, -0.58, 0.2 }, { 0, 0.1, 0.72 } } do
  table.insert(patches, shapes.sphere { radius = 0.26, scale = { 1, 1, 0.3 }, at = at, color = palette.stroking })
end

return object "SoccerBall" {
  SoccerBall {},
  object "Ball" {
    at = { 1.4, 0.75, 2.2 },
    MeshRenderer {
      mesh = shapes.mesh { shapes.sphere { radius = 0.75, sides = 16, color = palette.white }, patches, sun = 0 },
      materials = { material.lit() },
    },
  },
}
