-- All three lanes at once, for one block: the tracks with a crossing of planks for the track workers.
local lanes = require "themes.works.lanes"

local parts = {}
for _, lane in ipairs(lanes.LANES) do
  parts[#parts + 1] = shapes.group { at = { lane, 0, 0 }, lanes.shapes { rails = true, length = 90 } }
  parts[#parts + 1] = lanes.boards(lane, 33, 57)
end

return object {
  MeshRenderer { materials = { material.solid() }, mesh = shapes.mesh { ground = lanes.GROUND, parts } },
  CombineableMesh {},
}
