-- An old timber station hall: two blocks of it.
local station = require "themes.works.station"

return station.piece("timber", "mid")
