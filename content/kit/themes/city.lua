-- The city around the track: the buildings and clutter beside it, the backgrounds, the distant scenery, the sky and
-- the fog that melts the distance into it.
local fillers = require "themes.city.fillers"
local theme = require "themes.theme"

local city = {}

-- The sky, from the horizon up, and the haze that the distance turns into: the sky's colour just over the horizon,
-- so that the far end of the track melts into it.
city.SKY_BOTTOM = palette.hex "E2F4FF"
city.SKY_TOP = palette.hex "4BB0F0"
city.HAZE = palette.hex "D9F0FE"

local BACKGROUND = "Themes/Zemlin/City/Background/"
local DISTANT = "Themes/Zemlin/City/Distant/"

city.SKYLINES = { far = { "Far1", "Far2", "Far3" }, near = { "Near1", "Near2", "Near3" } }
city.CLOUDS = { "Cloud1", "Cloud2", "Cloud3" }

-- Layers, farthest first. Each sits 1000 ahead of the camera, at its offset; the fill runs between the limits below,
-- so that it covers the view at that distance, about 380 to each side, as the runner moves between lanes.
local layers = {
  {
    Name = "Clouds", LayerIndex = 0, SingleObjectPrefabs = theme.paths(BACKGROUND, city.CLOUDS),
    -- They drift, slowly, across the sky.
    _speed = 0.04, _offsetFromLayerDefault = { 0, 150, 0 }, _useCommonMaterial = true,
  },
  {
    Name = "FarSkyline", LayerIndex = 1, SkylineFillObjectPrefabs = theme.paths(BACKGROUND, city.SKYLINES.far),
    _offsetFromLayerDefault = { 0, -330, 0 }, _useCommonMaterial = true,
  },
  {
    Name = "NearSkyline", LayerIndex = 2, SkylineFillObjectPrefabs = theme.paths(BACKGROUND, city.SKYLINES.near),
    _offsetFromLayerDefault = { 130, -340, 0 }, _useCommonMaterial = true,
  },
}

-- Where a distant setting may stand: fillers of these densities.
local kinds = theme.fillers_of

-- Distant scenery stands to the right: the bend carries anything on the left out of a phone's narrow view.
local distant = {
  {
    _name = "Hills", _prefabs = { DISTANT .. "Hills" }, _environmentSide = "Right",
    _environmentKind = kinds("Low", "Medium"),
    _projectionSourceOffsetXMin = 320, _projectionSourceOffsetXMax = 700,
    _minDistanceFirstSpawn = 0, _minDistanceBetween = 540, _spawnProbability = 0.6,
  },
  {
    _name = "Turbines", _prefabs = { DISTANT .. "Turbines" }, _environmentSide = "Right",
    _environmentKind = kinds "Low",
    _projectionSourceOffsetXMin = 350, _projectionSourceOffsetXMax = 800,
    _minDistanceFirstSpawn = 900, _minDistanceBetween = 900, _spawnProbability = 0.5,
  },
  {
    _name = "Towers", _prefabs = { DISTANT .. "Towers" }, _environmentSide = "Right",
    _environmentKind = kinds("Medium", "High"),
    _projectionSourceOffsetXMin = 300, _projectionSourceOffsetXMax = 900,
    _minDistanceFirstSpawn = 600, _minDistanceBetween = 720, _spawnProbability = 0.6,
  },
  {
    -- Landmarks are rare, so that each is an event.
    _name = "Landmarks", _prefabs = {
      DISTANT .. "TvTower", DISTANT .. "BigWheel", DISTANT .. "ClockTower", DISTANT .. "Stadium",
    }, _environmentSide = "Right",
    _projectionSourceOffsetXMin = 280, _projectionSourceOffsetXMax = 650,
    _minDistanceFirstSpawn = 1500, _minDistanceBetween = 1260, _spawnProbability = 0.35,
  },
}

-- Fields of the theme that only the city fills in.
city.fields = {
  _distantObjectConfigs = distant,
}
theme.sky(city.fields, {
  haze = city.HAZE, sky_bottom = city.SKY_BOTTOM, sky_top = city.SKY_TOP, sky = "Themes/Zemlin/City/Sky",
  fog_start = 350,
}, layers)

-- `EnvironmentModelAssets` rows, one for each kind that the city builds: its fillers.
city.environments = theme.filler_environments(fillers)

return city
