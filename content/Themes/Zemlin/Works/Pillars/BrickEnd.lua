-- An old brick viaduct with an arcade beside the track: where it ends.
local pillars = require "themes.works.pillars"

return pillars.piece("brick", "end")
