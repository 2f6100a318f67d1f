-- A grand station hall under a barrel vault of glass: where its vault ends.
local station = require "themes.works.station"

return station.piece("vault", "end")
