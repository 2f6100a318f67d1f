-- Content that would hang the game, refused when it is baked. Each check runs on every finished tree. Content baked for
-- the engine alone has none of the game's types, so a check stands aside where its type is unknown.

local function game_type(name)
  local known, type = pcall(function() return _G[name] end)
  return known and type or nil
end

-- A sparkle draws its next star until it differs from the last one, which never happens with fewer than two.
local sparkle = game_type "StarSparkleRandomizer"
if sparkle then
  derive(sparkle, function(component)
    local stars = component._stars or {}
    if #stars < 2 then
      error(("StarSparkleRandomizer has %d star(s): it needs at least two to sparkle."):format(#stars))
    end
  end)
end
