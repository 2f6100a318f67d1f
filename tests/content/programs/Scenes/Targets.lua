-- The camera sees 400 by 800 units.
return scene {
  object "Camera" {
    Camera { orthographic = true, orthographicSize = 400, clears = "Color", backgroundColor = { 1, 0, 1, 1 } },
    TouchCamera {},
  },
  object "Board" {
    object "Near" { at = { 100, 150, 10 }, BoxCollider { centre = { 0, 50, 0 } } },
    object "Beside" { at = { 250, 0, 10 } },
    object "Behind" { at = { 0, 0, -10 } },
    object "Hidden" { at = { 0, 0, 10 }, active = false },
  },
}
