-- All three lanes at once, through the shadow of the gateway that stands over the middle of its four blocks.
local lanes = require "themes.works.lanes"

return object {
  MeshRenderer {
    materials = { material.solid() },
    mesh = shapes.mesh { ground = lanes.GROUND, lanes.apron { length = 360, shade = lanes.shadow_band(150, 210, 40) } },
  },
  CombineableMesh {},
}
