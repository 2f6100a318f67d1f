-- The river crossing by the suspension bridge: its towers and cables.
local epic = require "themes.works.epic"

return epic.piece("mid", "suspension")
