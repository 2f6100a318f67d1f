-- The thirteen lane pieces: tracks and bare ground in sun and shade, and the gateway's and the crossing's pieces.
local saltmere = require "themes.saltmere"
local lanes = require "themes.works.lanes"

local FOLDER = saltmere.FOLDER .. "Ground/"

local function across(name, parts)
  return object(name) {
    MeshRenderer { materials = { material.solid() }, mesh = shapes.mesh { ground = lanes.GROUND, parts } },
    CombineableMesh {},
  }
end

local made = {}
for name in pairs(saltmere.GROUND_PIECES) do
  made[FOLDER .. name] = saltmere.ground_piece(name) { name = name }
end
-- The gateway's tracks run flush through its paving; the crossing has planks for the harbour's workers.
made[FOLDER .. "TracksGates"] = across("TracksGates", lanes.apron { length = 180 })
made[FOLDER .. "TracksGatesShadow"] = across("TracksGatesShadow",
  lanes.apron { length = 360, shade = lanes.shadow_band(150, 210, 40) })
local crossing = {}
for _, lane in ipairs(lanes.LANES) do
  crossing[#crossing + 1] = shapes.group {
    at = { lane, 0, 0 }, lanes.shapes { rails = true, length = 90, colors = saltmere.GROUND_COLORS },
  }
  crossing[#crossing + 1] = lanes.boards(lane, 33, 57)
end
made[FOLDER .. "TracksSpecial"] = across("TracksSpecial", crossing)
return resources(made)
