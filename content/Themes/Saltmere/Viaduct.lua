-- The promenade that crosses over the track on cream piers, and the red trestle of the harbour railway.
local saltmere = require "themes.saltmere"
local pillars = require "themes.works.pillars"

local made = {}
for look, style in pairs(saltmere.VIADUCTS) do
  for sequence, suffix in pairs { start = "Start", mid = "Mid", ["end"] = "End" } do
    made["Themes/Saltmere/Viaduct/" .. look .. suffix] = pillars.piece(style, sequence) { name = look .. suffix }
  end
end
return resources(made)
