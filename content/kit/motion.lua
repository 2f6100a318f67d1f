-- Clips for anything that moves: props, effects, the interface. For a character, see rig.lua.
--
--     return motion.clip("open", { frames = 12, events = { { 12, "Opened" } } }, {
--       motion.turn("Box/Lid", { { 0, { 0, 0, 0 } }, { 3, { 8, 0, 0 } }, { 9, { -115, 0, 0 } }, { 12, { -105, 0, 0 } } }),
--       motion.scale("Box", { { 0, 1 }, { 3, { 1.1, 0.8, 1.1 } }, { 7, 1 } }),
--       motion.field("Glow", "Sprite", "color.a", { { 3, 0, "Linear" }, { 12, 1 } }),
--     })
--
-- A key is { frame, value, ease }; one number stands for all three axes. The ease shapes the way to the next key:
-- "Smooth" (the default, which never overshoots), "FromRest", "Linear" or "Hold". A loop closes by itself.
-- Paths start at the object that has the ClipPlayer, which is "". An event is { frame, handler, number }.

local motion = {}

local function vector(value)
  return type(value) == "number" and { value, value, value } or value
end

local function vector_keys(keys)
  local list = {}
  for i, key in ipairs(keys) do
    list[i] = { key[1], vector(key[2]), key[3] }
  end
  return list
end

function motion.move(path, keys)
  return { path = path, aspect = "Position", keys = vector_keys(keys) }
end

-- Degrees, which may go beyond a full turn.
function motion.turn(path, keys)
  return { path = path, aspect = "Rotation", keys = vector_keys(keys) }
end

function motion.scale(path, keys)
  return { path = path, aspect = "Scale", keys = vector_keys(keys) }
end

-- A described number or flag of a component. With the component "", a field of the object itself, such as "active".
function motion.field(path, component, field, keys)
  return { path = path, component = component, field = field, keys = vector_keys(keys) }
end

-- Options: frames, rate (30 a second), wrap ("Once", "Loop", "Clamp" or "PingPong") and events.
function motion.clip(name, options, tracks)
  return native.clip(tables.merged({ name = name, tracks = tracks }, options))
end

return motion
