-- The guard and his dog as they chase the runner: the dog a little ahead and to the guard's left, each over a soft
-- shadow of its own, as the runner has.
local function shadow(at, scale)
  return use "Characters/TrackShadow" { name = "Shadow", at = at, scale = scale, remove(PointConstraint) }
end

return object "EnemiesRig" {
  use "Enemies/Dog" { at = { -5, 0, 4 }, shadow({ 0, 0, 0 }, { 0.8, 1, 1.3 }) },
  use "Enemies/Guard" { at = { 3, 0, 0 }, shadow({ 0, 0, 0 }, 1.2) },
}
