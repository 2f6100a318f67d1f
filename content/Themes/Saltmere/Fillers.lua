-- The town beside the track: the beach, the harbour front and the old docks, each in four pairs of sides.
local fillers = require "themes.saltmere.fillers"

local made = {}
for _, density in ipairs(fillers.DENSITIES) do
  for variation = 1, fillers.VARIATIONS do
    for _, side in ipairs { "Left", "Right" } do
      made[fillers.path(density, side, variation)] = fillers.piece(density, side, variation)
    end
  end
end
return resources(made)
