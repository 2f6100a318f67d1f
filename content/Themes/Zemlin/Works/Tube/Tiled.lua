-- A tiled tunnel with a blue band and white lamps.
local tube = require "themes.works.tube"

return tube.piece "tiled"
