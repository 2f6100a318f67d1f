-- The river crossing: the red arched span.
local epic = require "themes.works.epic"

return epic.piece("mid", "arch")
