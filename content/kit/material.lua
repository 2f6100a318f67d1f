-- Materials, by the shader that draws them. Each file in content/Shaders says what its shader is for.
--
--     material.solid()
--     material.shiny { tint = { 1, 0.8, 0.1 } }
--     material.glow { texture = "Textures/Halo", queue = 3100, values = { _Falloff = 150 } }
--
-- Options: name, texture, scale and offset (of the texture), tint, queue, and values (numbers, or lists of up to four).
-- Things are drawn together only if they have the very same material, so make each a resource and refer to that.

local material = {}

local SHADERS = {
  solid = "Solid",
  distant = "Distant",
  outdoors = "Outdoors",
  structure = "Structure",
  passed = "Passed",
  picked = "Picked",
  flag = "Flag",
  lit = "Lit",
  lit_transparent = "LitTransparent",
  shiny = "Shiny",
  transparent = "Transparent",
  additive = "Additive",
  glow = "Glow",
  shadow = "Shadow",
  cleared_shadow = "ClearedShadow",
  teleport = "Teleport",
  spark = "Spark",
  puff = "Puff",
  weather = "Weather",
  sky = "Sky",
  skyline = "Skyline",
  round_picture = "RoundPicture",
}

local OPTIONS = { name = true, texture = true, scale = true, offset = true, tint = true, queue = true, values = true }

-- A missing fourth number is 1, so that a colour is opaque unless it says otherwise.
local function vector(value)
  if type(value) == "number" then
    return { value, 0, 0, 0 }
  end
  value = type(value) == "string" and palette.hex(value:sub(2)) or value
  return { value[1], value[2] or 0, value[3] or 0, value[4] or 1 }
end

local function entries(options)
  local list = {}
  for name, value in pairs(options.values or {}) do
    list[#list + 1] = { name = name, value = vector(value) }
  end
  if options.tint then
    list[#list + 1] = { name = "_Color", value = vector(options.tint) }
  end
  table.sort(list, function(a, b) return a.name < b.name end)
  return list
end

for kind, shader in pairs(SHADERS) do
  material[kind] = function(options)
    options = options or {}
    for key in pairs(options) do
      assert(OPTIONS[key], "A material has no option '" .. tostring(key) .. "'.")
    end
    return Material {
      name = options.name,
      shader = "Shaders/" .. shader,
      queue = options.queue,
      texture = options.texture,
      textureScale = options.scale,
      textureOffset = options.offset,
      values = { entries = entries(options) },
    }
  end
end

return material
