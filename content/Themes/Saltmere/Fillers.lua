-- The town beside the track: the beach, the harbour front and the old docks, each in four pairs of sides.
local fillers = require "themes.saltmere.fillers"

return fillers.pieces(table.unpack(fillers.DENSITIES))
