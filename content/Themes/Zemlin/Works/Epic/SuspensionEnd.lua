-- The river crossing by the suspension bridge: the last span, and the far bank.
local epic = require "themes.works.epic"

return epic.piece("end", "suspension")
