-- The depot's gateway in old brick, with a dark lintel and red gates.
local gates = require "themes.works.gates"

return gates.piece "brick"
