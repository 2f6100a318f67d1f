local lanes = require "themes.works.lanes"

return lanes.piece { rails = false, length = 180 }
