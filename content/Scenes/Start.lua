-- The first scene: everything else is started by its components.
return scene {
  object "Sky" { Camera { clears = "Color", backgroundColor = { 0.45, 0.76, 0.98, 1 } } },
  -- Starts every service of the game, and looks after pause, resume and quit.
  object "HouseKeeper" { HouseKeeper {} },
}
