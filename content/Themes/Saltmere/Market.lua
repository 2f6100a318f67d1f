-- The fish market over the track: navy iron and red tiles by the harbour, green iron and slate by the docks.
local market = require "themes.saltmere.market"

local made = {}
for look, style in pairs { Harbour = "harbour", Green = "green" } do
  for sequence, suffix in pairs { start = "Start", mid = "Mid", ["end"] = "End" } do
    made["Themes/Saltmere/Market/" .. look .. suffix] = market.piece(style, sequence) { name = look .. suffix }
  end
end
return resources(made)
