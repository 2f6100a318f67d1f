-- What every source starts with: a Lua that gives the same result on every machine and every run, and that finds the
-- kit and the game's types by name. It is handed the baker's own functions, and answers a way to run a file.

local host = ...

dofile, loadfile, load = nil, nil, nil

local function key_before(a, b)
  if type(a) ~= type(b) then
    return type(a) < type(b)
  end
  return a < b
end

-- Lua's own order changes from run to run. This one gives numbers first, then texts, each in rising order.
local unstable_sort = table.sort
function pairs(t)
  local keys = {}
  for key in next, t do
    keys[#keys + 1] = key
  end
  unstable_sort(keys, key_before)
  local index = 0
  return function()
    repeat
      index = index + 1
    until keys[index] == nil or rawget(t, keys[index]) ~= nil
    if keys[index] ~= nil then
      return keys[index], rawget(t, keys[index])
    end
  end
end

-- Items that tie keep their order.
function table.sort(list, before)
  before = before or function(a, b) return a < b end
  local items, order = table.move(list, 1, #list, 1, {}), {}
  for index = 1, #items do
    order[index] = index
  end
  unstable_sort(order, function(a, b)
    return before(items[a], items[b]) or (a < b and not before(items[b], items[a]))
  end)
  for index, from in ipairs(order) do
    list[index] = items[from]
  end
end

-- SplitMix64. Each file has a stream of its own, seeded by its path.
local stream = 0

function math.randomseed(seed)
  stream = 0
  for _, byte in ipairs { tostring(seed):byte(1, -1) } do
    stream = stream * 131 + byte
  end
end

function math.random(low, high)
  stream = stream + 0x9E3779B97F4A7C15
  local bits = (stream ~ (stream >> 30)) * 0xBF58476D1CE4E5B9
  bits = (bits ~ (bits >> 27)) * 0x94D049BB133111EB
  local fraction = ((bits ~ (bits >> 31)) >> 11) / 2 ^ 53
  if not low then
    return fraction
  elseif not high then
    low, high = 1, low
  end
  return low + math.floor(fraction * (high - low + 1))
end

local running = {}

local function run(path)
  if running[path] then
    error(path .. " needs itself.", 0)
  end
  local outer_stream = stream
  running[path] = true
  math.randomseed(path)
  local result = host.compile(path)()
  running[path], stream = nil, outer_stream
  return result
end

local modules = {}

local function module_path(name)
  return "kit/" .. name:gsub("%.", "/") .. ".lua"
end

function require(name)
  modules[name] = modules[name] or run(module_path(name)) or true
  return modules[name]
end

native = setmetatable({}, {
  __index = function(_, name)
    if host.has_recipe(name) then
      return function(given)
        local recipe = { ["$recipe"] = name }
        for key, value in next, given do
          recipe[key] = value
        end
        return recipe
      end
    end
    return host.native(name) or error("The baker has no native." .. name .. ".", 0)
  end,
})

setmetatable(_G, {
  __index = function(globals, name)
    if name:find "^%u" then
      globals[name] = typed(name)
    elseif host.exists(module_path(name)) then
      globals[name] = require(name)
    else
      error("There is no '" .. name .. "', and no " .. module_path(name) .. ".", 0)
    end
    return globals[name]
  end,
})

return run
