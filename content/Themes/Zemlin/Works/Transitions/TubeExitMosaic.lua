-- Where a tunnel ends: the portal on the far side of the hill.
local tube = require "themes.works.tube"

return tube.portal("mosaic", 1)
