-- Content that would hang the game, refused when it is baked. Each check runs on every finished tree.

-- A sparkle draws its next star until it differs from the last one, which never happens with fewer than two.
derive(StarSparkleRandomizer, function(sparkle)
  local stars = sparkle._stars or {}
  if #stars < 2 then
    error(("StarSparkleRandomizer has %d star(s): it needs at least two to sparkle."):format(#stars))
  end
end)
