-- A station of steel and glass: two blocks of it.
local station = require "themes.works.station"

return station.piece("canopy", "mid")
