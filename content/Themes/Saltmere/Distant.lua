-- The scenery far out over the sea to the right of the track.
local distant = require "themes.saltmere.distant"

local FOLDER = "Themes/Saltmere/Distant/"

return resources {
  [FOLDER .. "Headland"] = distant.model("Headland", distant.headland()),
  [FOLDER .. "Yachts"] = distant.model("Yachts", distant.yachts()),
  [FOLDER .. "Cranes"] = distant.model("Cranes", distant.cranes()),
  [FOLDER .. "Lighthouse"] = distant.model("Lighthouse", distant.lighthouse()),
  [FOLDER .. "TallShip"] = distant.model("TallShip", distant.tall_ship()),
}
