-- The guard and his dog as they chase the runner: the dog a little ahead and to the guard's left.
return object "EnemiesRig" {
  use "Enemies/Dog" { at = { -5, 0, 4 } },
  use "Enemies/Guard" { at = { 3, 0, 0 } },
}
