-- The depot's gateway in grey concrete, with a blue lintel and orange gates.
local gates = require "themes.works.gates"

return gates.piece "concrete"
