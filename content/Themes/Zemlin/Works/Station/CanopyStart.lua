-- A station of steel and glass: where its roof begins.
local station = require "themes.works.station"

return station.piece("canopy", "start")
