-- What lies behind the runner's start, for the menu, whose camera looks back at the runner: the line's end at a
-- station, with streets on both sides. Place it at the origin of the track; it covers z from -960 to 0.
local fillers = require "themes.city.fillers"
local terminus = require "themes.city.terminus"

return terminus.backdrop(fillers, "Station", { terminus.station("ZEMLIN") }, nil, terminus.towers())
