local lanes = require "themes.works.lanes"

return lanes.piece { rails = true, length = 90, shade = lanes.fade_out(90) }
