-- An old timber station hall: where its roof ends.
local station = require "themes.works.station"

return station.piece("timber", "end")
