local lanes = require "themes.works.lanes"

return lanes.piece { rails = true, length = 180 }
