-- The set piece: off the quay, across the harbour on the trestle, and onto the far quay.
local harbour = require "themes.saltmere.harbour"

return resources {
  ["Themes/Saltmere/Harbour/Start"] = harbour.piece "start" { name = "Start" },
  ["Themes/Saltmere/Harbour/Mid"] = harbour.piece "mid" { name = "Mid" },
  ["Themes/Saltmere/Harbour/End"] = harbour.piece "end" { name = "End" },
}
