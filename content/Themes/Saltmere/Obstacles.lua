-- The town's own looks for the track's cars and barriers: the harbour tramway's teal cars and the fishermen's red ones,
-- and barriers striped navy and white on timber posts, with lifebuoy-orange boards.
local saltmere = require "themes.saltmere"

local made = {}
for name, livery in pairs(saltmere.LIVERIES) do
  made[saltmere.FOLDER .. "Obstacles/" .. name] = track.car_look(name, livery)
end
for name, kind in pairs(saltmere.BARRIERS) do
  made[saltmere.FOLDER .. "Obstacles/" .. name] = track.barrier_look(name, kind, saltmere.BARRIER_STYLE)
end
return resources(made)
