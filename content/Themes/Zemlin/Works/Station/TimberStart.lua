-- An old timber station hall: where its roof begins.
local station = require "themes.works.station"

return station.piece("timber", "start")
