local fillers = require "themes.city.fillers"

return fillers.pieces "Medium"
