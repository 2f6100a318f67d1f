-- The distant scenery that stands far to the right of the track.
local distant = require "themes.city.distant"

local FOLDER = "Themes/Zemlin/City/Distant/"

return resources {
  [FOLDER .. "Hills"] = distant.model("Hills", distant.hills()),
  [FOLDER .. "TvTower"] = distant.model("TvTower", distant.tv_tower()),
  [FOLDER .. "BigWheel"] = distant.model("BigWheel", distant.big_wheel()),
  [FOLDER .. "ClockTower"] = distant.model("ClockTower", distant.clock_tower()),
  [FOLDER .. "Stadium"] = distant.model("Stadium", distant.stadium()),
  [FOLDER .. "Towers"] = distant.model("Towers", distant.towers()),
  [FOLDER .. "Turbines"] = distant.model("Turbines", distant.turbines()),
}
