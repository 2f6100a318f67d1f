-- An old brick tunnel with sodium lamps.
local tube = require "themes.works.tube"

return tube.piece "brick"
