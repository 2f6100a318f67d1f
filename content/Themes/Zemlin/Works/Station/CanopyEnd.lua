-- A station of steel and glass: where its roof ends.
local station = require "themes.works.station"

return station.piece("canopy", "end")
