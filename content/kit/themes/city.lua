-- The city around the track: the buildings and clutter beside it, the backgrounds, the distant scenery, the sky and
-- the fog that melts the distance into it.
local city = {}

-- Fields of the theme that only the city fills in.
city.fields = {}

-- `EnvironmentModelAssets` rows, one for each kind that the city builds.
city.environments = {}

return city
