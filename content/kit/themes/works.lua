-- The city's track works: the ground under the lanes, what spans or lines the track (tubes, pillars, stations, gates
-- and the set piece) and the transitions between environment kinds.
local works = {}

-- Fields of the theme that only the works fill in.
works.fields = {}

-- `EnvironmentModelAssets` rows, one for each kind that the works build.
works.environments = {}

return works
