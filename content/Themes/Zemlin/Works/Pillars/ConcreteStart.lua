-- A road viaduct on round concrete piers: where it begins.
local pillars = require "themes.works.pillars"

return pillars.piece("concrete", "start")
