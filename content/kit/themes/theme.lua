-- What every theme lays out alike, from its own names and rows: environment kinds, the pools' preloads, the models of
-- each kind, the tunnel's mouths, what a roof or a tunnel hides, the fog and the sky, and a town's filler pieces.
--
--     local path = function(name) return "Themes/Saltmere/" .. name end
--     fields._themePreloadSettings = theme.preloads(path, { { "Cave/Slate", 9, 2, 2 } })
--     environments = { theme.environment(path, "Tube", "Cave", { "Sandstone", "Slate" }, false) }

local theme = {}

-- An environment kind that is not laid by density.
function theme.kind(type)
  return { _type = type, _density = "Default" }
end

-- The filler kinds of the given densities, such as where a distant setting may stand.
function theme.fillers_of(...)
  local list = {}
  for index, density in ipairs { ... } do
    list[index] = { _type = "Fillers", _density = density }
  end
  return list
end

-- Each of `names` after `prefix`.
function theme.paths(prefix, names)
  local list = {}
  for index, name in ipairs(names) do
    list[index] = prefix .. name
  end
  return list
end

-- `_themePreloadSettings` from rows { piece, copies from low, from medium, from high devices }.
function theme.preloads(path, rows)
  local list = {}
  for index, row in ipairs(rows) do
    local name, low, medium, high = table.unpack(row)
    list[index] = {
      _prefabName = name:match("[^/]+$"), _prefab = path(name),
      _preloadAmountLowPerf = low, _preloadAmountMediumPerf = medium, _preloadAmountHighPerf = high,
    }
  end
  return list
end

-- The models of one look of a kind: its start, middle and end pieces if it is `sequenced`, or else only a middle.
local function variation(path, folder, look, sequenced)
  local function joint(sequence)
    return { Joint = path(folder .. "/" .. look .. (sequenced and sequence or "")) }
  end
  if not sequenced then
    return { Mid = joint() }
  end
  return { Start = joint "Start", Mid = joint "Mid", End = joint "End" }
end

-- An `EnvironmentModelAssets` row for a kind that is not laid in sides: one variation for each look, under `folder`.
function theme.environment(path, type, folder, looks, sequenced)
  local variations = {}
  for index, look in ipairs(looks) do
    variations[index] = variation(path, folder, look, sequenced)
  end
  return { Name = type, Environment = theme.kind(type), SequenceVariations = variations }
end

-- The `EnvironmentModelAssets` rows of a theme's fillers, one for each density. Fillers have neither start nor end
-- pieces, and their sides are laid apart: each variation is a left and a right piece of the middle.
function theme.filler_environments(fillers)
  local list = {}
  for _, density in ipairs(fillers.DENSITIES) do
    local variations = {}
    for index = 1, fillers.VARIATIONS do
      variations[index] = {
        Mid = { Left = fillers.path(density, "Left", index), Right = fillers.path(density, "Right", index) },
      }
    end
    list[#list + 1] = {
      Name = "Fillers" .. density, Environment = { _type = "Fillers", _density = density },
      SequenceVariations = variations,
    }
  end
  return list
end

-- The tunnel's transitions: it has no pieces of its own where it begins and ends, and one of its mouths, drawn
-- evenly, stands at each seam. `entrances` and `exits` are pieces under the theme's `Transitions/`.
function theme.tunnel_mouths(path, entrances, exits)
  local function weighted(names)
    local list = {}
    for index, name in ipairs(names) do
      list[index] = { _name = name, Weight = 1, Prefab = path("Transitions/" .. name) }
    end
    return { _weightedPrefabs = list }
  end
  return {
    _environmentKind = theme.kind "Tube", _transitionStart = weighted(entrances), _transitionEnd = weighted(exits),
  }
end

-- Under the tunnel nothing outdoors shows at any height; under the station's and the viaduct's roofs, nothing below
-- them. The gateway covers only the stretch under its lintel, 165 to 195 into its piece.
function theme.roofed_culling(fields)
  fields._roofedCullingEnabled = true
  fields._roofedCullingEnvironmentsHigh = { "Tube" }
  fields._roofedCullingEnvironmentsLow = { "Station", "Pillars" }
  fields._roofedCullingEnvironmentsCustom = {
    { EnvironmentType = "Gates", CullingBounds = { 165, -1000, 195, 92 } },
  }
  return fields
end

-- Gives a town's `fillers` (its FOLDER, MATERIAL, VARIATIONS and `shapes`) what makes its pieces: `path`, the path of
-- a piece as the theme lists it; `piece`, one piece's template, its mesh cut along z every `cut`; and `pieces`, every
-- variation of the densities that it is given, a left and a right piece of each.
function theme.filler_pieces(fillers, cut)
  function fillers.piece(density, side, variation)
    local name = density .. side .. variation
    return object(name) {
      MeshRenderer {
        materials = { fillers.MATERIAL },
        mesh = shapes.mesh { name = name, cut = { 0, 0, cut }, fillers.shapes(density, side, variation) },
      },
    }
  end

  function fillers.pieces(...)
    local made = {}
    for _, density in ipairs { ... } do
      for variation = 1, fillers.VARIATIONS do
        for _, side in ipairs { "Left", "Right" } do
          made[fillers.path(density, side, variation)] = fillers.piece(density, side, variation)
        end
      end
    end
    return resources(made)
  end

  function fillers.path(density, side, variation)
    return fillers.FOLDER .. density .. side .. variation
  end
  return fillers
end

-- The fog, the sky's gradient and the background's `layers`, from `look` = { haze, sky_bottom, sky_top, sky = the sky's
-- material, fog_start = where the fog begins }. The track is ready only 1100 ahead, so the fog has closed and turned
-- into the sky by 1000 from the camera.
function theme.sky(fields, look, layers)
  fields._fogColor = look.haze
  fields._fogStartDistance = look.fog_start
  fields._fogEndDistance = 880
  fields._backgroundStartDistance = 1000
  -- Distant scenery stands 550 to 1300 away: it hazes over but never vanishes.
  fields._distantFogStartDistance = 600
  fields._distantFogEndDistance = 2200
  fields._distantBackgroundStartDistance = 3200
  fields._background = {
    SkylineLeftLimit = -450,
    SkylineRightLimit = 450,
    LayerCommonMaterialShader = "Shaders/Skyline",
    LayerSpacing = 5,
    Layers = layers,
    -- Fractions of the screen's height. The world's bend pulls the horizon down to about 0.63.
    GradientBottom = 0.6,
    GradientTop = 1,
    GradientBottomColor = look.sky_bottom,
    GradientTopColor = look.sky_top,
    SkyBoxMaterial = look.sky,
    -- In a tunnel, haze stands in for the skyline seen through its far mouth.
    Culling = {
      {
        EnvironmentType = "Tube",
        CullingMesh = shapes.mesh {
          occlusion = 0, sun = 0,
          shapes.quad { size = { 3000, 2400 }, at = { 0, 300, 0 }, color = palette.white, glows = true },
        },
      },
    },
    BackgroundCullingColor = look.haze,
  }
  fields._distantObjectGlobalConfig = { _globalMinDistanceFirstSpawn = 300, _globalMinDistanceBetween = 180 }
  return fields
end

return theme
