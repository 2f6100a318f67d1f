-- An old brick viaduct with an arcade beside the track: two blocks of it.
local pillars = require "themes.works.pillars"

return pillars.piece("brick", "mid")
