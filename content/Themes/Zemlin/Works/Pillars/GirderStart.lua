-- A railway viaduct on blue plate girders and steel trestles: where it begins.
local pillars = require "themes.works.pillars"

return pillars.piece("girder", "start")
