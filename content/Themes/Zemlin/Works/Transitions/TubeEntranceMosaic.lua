-- Where a tunnel begins: the portal in the hillside, facing the runner.
local tube = require "themes.works.tube"

return tube.portal("mosaic", -1)
