-- The tunnel through the sea cliff, in sandstone or in slate, and the mouths where it begins and ends.
local cave = require "themes.saltmere.cave"

local FOLDER = "Themes/Saltmere/"

return resources {
  [FOLDER .. "Cave/Sandstone"] = cave.piece "sandstone" { name = "Sandstone" },
  [FOLDER .. "Cave/Slate"] = cave.piece "slate" { name = "Slate" },
  [FOLDER .. "Transitions/CaveEntranceSandstone"] = cave.portal("sandstone", -1) { name = "CaveEntranceSandstone" },
  [FOLDER .. "Transitions/CaveEntranceSlate"] = cave.portal("slate", -1) { name = "CaveEntranceSlate" },
  [FOLDER .. "Transitions/CaveExitSandstone"] = cave.portal("sandstone", 1) { name = "CaveExitSandstone" },
  [FOLDER .. "Transitions/CaveExitSlate"] = cave.portal("slate", 1) { name = "CaveExitSlate" },
}
