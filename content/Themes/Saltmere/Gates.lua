-- The gateway through the sea wall, and the boatyard's in old brick.
local saltmere = require "themes.saltmere"
local gates = require "themes.works.gates"

local made = {}
for look, style in pairs(saltmere.GATES) do
  made["Themes/Saltmere/Gates/" .. look] = gates.piece(style) { name = look }
end
return resources(made)
