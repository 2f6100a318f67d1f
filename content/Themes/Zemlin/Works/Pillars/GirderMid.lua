-- A railway viaduct on blue plate girders and steel trestles: two blocks of it.
local pillars = require "themes.works.pillars"

return pillars.piece("girder", "mid")
