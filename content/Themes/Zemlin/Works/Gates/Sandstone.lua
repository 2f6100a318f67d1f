-- The depot gateway in sandstone, with green copper spires.
local gates = require "themes.works.gates"

return gates.piece "sandstone"
