-- A road viaduct on round concrete piers: two blocks of it.
local pillars = require "themes.works.pillars"

return pillars.piece("concrete", "mid")
