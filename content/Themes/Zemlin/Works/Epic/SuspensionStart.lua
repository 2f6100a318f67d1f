-- The river crossing by the suspension bridge: the bank, and the first span.
local epic = require "themes.works.epic"

return epic.piece("start", "suspension")
