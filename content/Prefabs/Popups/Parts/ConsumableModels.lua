-- The pictures that stand for the three consumables in the popup that sells them. The popup scales them up about
-- tenfold as it places them, so they are drawn small.
local function model(name, sprite)
  return ui.sprite(name) { sprite = sprite, size = { 9, 9 } }
end

return resources {
  ["Prefabs/Popups/Parts/HoverboardModel"] = model("HoverboardModel", "icon_upgrades_hoverboard_large"),
  ["Prefabs/Popups/Parts/HeadstartModel"] = model("HeadstartModel", "icon_upgrades_headstart2000_large"),
  ["Prefabs/Popups/Parts/ScoreboosterModel"] = model("ScoreboosterModel", "icon_upgrades_scorebooster_large"),
}
