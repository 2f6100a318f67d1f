-- A road viaduct on round concrete piers: where it ends.
local pillars = require "themes.works.pillars"

return pillars.piece("concrete", "end")
