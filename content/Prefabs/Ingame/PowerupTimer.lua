-- One running power-up's timer on the in-run screen: its icon on a round plate, and a bar behind it that empties as
-- the power-up runs out. The plate is purple for what only a mystery power-up gives. The root sits on a corner of the
-- screen and the screen moves the container: 26 units in from the left corner, or the timer's width less 13 from the
-- right one. So the timer starts 20 units left of the container's origin, and both kinds keep 6 or 7 units from the
-- screen's edge.
local PLATE = 30  -- The timers' rows are this high.
local BAR = 70
local LEFT = -20

local bar = ui.progress "Bar" { size = { BAR, 14 }, value = 1, color = palette.sun, pivot = "Left",
  at = { LEFT + PLATE - 5, PLATE / 2 }, depth = 1 }

local container = ui.box "Container" { size = { 1, 1 }, pivot = "BottomLeft",
  bar,
  ui.sprite "Plate" { sprite = "powerup_plate", size = { PLATE, PLATE }, at = { LEFT + PLATE / 2, PLATE / 2 },
    depth = 5 },
  ui.sprite "MysteryPlate" { sprite = "powerup_plate_mystery", size = { PLATE, PLATE },
    at = { LEFT + PLATE / 2, PLATE / 2 }, depth = 5 },
  ui.sprite "Icon" { sprite = "icon_upgrades_hoverboard", size = { 28, 28 }, at = { LEFT + PLATE / 2, PLATE / 2 + 1 },
    depth = 7 },
  ui.label "Amount" { style = "number", fontSize = 12, text = "0", at = { LEFT + PLATE - 3, 5 }, depth = 8 },
}

return object "PowerupTimer" { layer = "2DGUI",
  UIPowerupHelper { slider = ref("Bar", Slider), sliderBG = ref "Bar/Rim", foreground = ref "Bar/Fill",
    icon = ref "Icon", iconBG = ref "Plate", iconBGMystery = ref "MysteryPlate", amountLabel = ref "Amount",
    container = ref "Container" },
  container,
}
