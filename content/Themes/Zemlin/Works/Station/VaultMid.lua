-- A grand station hall under a barrel vault of glass: two blocks of it.
local station = require "themes.works.station"

return station.piece("vault", "mid")
