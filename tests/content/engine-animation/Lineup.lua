-- Three people side by side, seen from in front and to one side.

return object "Lineup" {
  object "Camera" {
    at = { 0, 7, 60 }, turn = { 0, 180, 0 },
    Camera { fieldOfView = 16, backgroundColor = palette.sky },
  },
  use "Person" { name = "Running", at = { 10, 0, 0 }, turn = { 0, -35, 0 } },
  use "Person" { name = "Fading", turn = { 0, -35, 0 } },
  use "Person" { name = "Leaping", at = { -10, 0, 0 }, turn = { 0, -35, 0 } },
}
