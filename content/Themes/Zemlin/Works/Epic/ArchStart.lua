-- The river crossing: the bank, and the first span of the bridge.
local epic = require "themes.works.epic"

return epic.piece("start", "arch")
