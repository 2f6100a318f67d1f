-- A tunnel of green mosaic with a yellow band and posters between the ribs.
local tube = require "themes.works.tube"

return tube.piece "mosaic"
