-- All three lanes at once: the tracks run flush through the paving of a depot's gateway.
local lanes = require "themes.works.lanes"

return object {
  MeshRenderer {
    materials = { material.solid() },
    mesh = shapes.mesh { ground = lanes.GROUND, lanes.apron { length = 180 } },
  },
  CombineableMesh {},
}
