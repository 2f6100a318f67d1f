local lanes = require "themes.works.lanes"

return lanes.piece { rails = false, length = 90, shade = lanes.fade_in(90) }
