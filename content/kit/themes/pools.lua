-- How many copies of the track's pieces the pools keep ready. A pool that makes a copy only when none is waiting makes
-- one each time its template is laid more often at once than ever before, which with this many pieces drawn at random
-- goes on for many minutes of a run. Filled in the menu instead, they stay as they are from the first chunk on.
local city_fillers = require "themes.city.fillers"

local pools = {}

-- Copies of each, enough for the most of one piece alive at once in long runs: about 2170 of track stands from 170
-- behind the runner to the edge that is laid 2000 ahead, and the scenery of about 1400 of it is built.
pools.SECTION = 3
pools.CHUNK = 4
-- Chunks that many sections begin or end with: the end of one and the start of the next often stand side by side, and
-- ten-minute runs met five at once.
pools.CHUNK_SHARED = { ["Track/Chunks/ThreeBarriers"] = 6 }
pools.FILLER = 9 -- Of each building: the eight of a density and side share the blocks on that side.
-- Coins: the lines along the laid track hold about 70 at once, and a jetpack or head-start flight lays its own line in
-- the air on top of them; ten-minute runs reached 155 at once. Fewer, and each flight makes copies in the run.
pools.COIN = 200
pools.PICKUP = 2 -- Of each pickup; their spawn points lie at least 400 apart.
pools.SPAWN_POINT = 5

-- The route's sections that a run can lay, once each, and every chunk that they draw from. The tutorial is left out:
-- a player meets it once.
local function route_pieces(route)
  local builder = use(route):get(DefaultRoute)._defaultRouteBuilder
  local sections, chunks, seen = {}, {}, {}
  local function add(list, path)
    if path and not seen[path] then
      seen[path] = true
      list[#list + 1] = path
    end
  end
  add(sections, builder._startSectionPrefabs[1].Section)
  add(sections, builder._fallbackSection)
  add(sections, builder._jetpackEndSection)
  for _, entry in ipairs(builder._midSectionPrefabs._weightedPrefabs) do
    add(sections, entry.Prefab)
  end
  for _, path in ipairs(sections) do
    local section = use(path):get(RouteSection)
    for _, pool in ipairs { section._startChunks, section._midChunks, section._endChunks } do
      for _, entry in ipairs(pool._weightedPrefabs) do
        add(chunks, entry.Prefab)
      end
    end
  end
  return sections, chunks
end

-- A distant object stands pushed back by up to about twice its distance ahead, 1260, and goes only when the camera nears
-- where it stands; the distant controller keeps only enough for 1260 at its spacing.
local DISTANT_REACH = 2 * 1260

-- `ThemePreloadSetting` rows for a theme of these fields, whose buildings beside the track come from `fillers` (the
-- city's unless given). Every device lays the same track, so all of it counts from the lowest level.
function pools.settings(route, fields, fillers)
  fillers = fillers or city_fillers
  local rows = {}
  local function keep(path, amount)
    rows[#rows + 1] = {
      _prefabName = path:match("[^/]+$"), _prefab = path,
      _preloadAmountLowPerf = amount, _preloadAmountMediumPerf = 0, _preloadAmountHighPerf = 0,
    }
  end
  local sections, chunks = route_pieces(route)
  for _, path in ipairs(sections) do
    keep(path, pools.SECTION)
  end
  for _, path in ipairs(chunks) do
    keep(path, pools.CHUNK_SHARED[path] or pools.CHUNK)
  end
  keep("Prefabs/Coins/Coin", pools.COIN)
  keep(use("Prefabs/Coins/Coin"):get(PlaceholderPrefabProvider)._prefab, pools.COIN)
  local pickups = use("Prefabs/Managers/PickupManager"):get(PickupManager)
  keep(pickups._pickupSpawnPointTemplate, pools.SPAWN_POINT)
  for _, pickup in ipairs(pickups._pickupData) do
    keep(pickup._pickupVisualsTemplate, pools.PICKUP)
  end
  -- The looks of cars and barriers that the theme does not map to its own; those it maps, it fills by their
  -- `PreloadSetting`.
  local mapped = {}
  for _, group in ipairs(fields._prefabMappingsGeneric or {}) do
    for _, mapping in ipairs(group.PrefabMappings or {}) do
      mapped[mapping.GenericPrefab] = true
    end
  end
  for path, look in pairs(track.looks()) do
    if not mapped[path] then
      keep(path, look:get(PreloadSetting)._preloadAmount)
    end
  end
  for _, config in ipairs(fields._distantObjectConfigs or {}) do
    for _, path in ipairs(config._prefabs) do
      keep(path, DISTANT_REACH // config._minDistanceBetween + 1)
    end
  end
  for _, density in ipairs(fillers.DENSITIES) do
    for variation = 1, fillers.VARIATIONS do
      for _, side in ipairs { "Left", "Right" } do
        keep(fillers.path(density, side, variation), pools.FILLER)
      end
    end
  end
  return rows
end

return pools
