-- Skeletons: their objects, the skins that they carry and the clips that pose them. rig.lua is the one for people.
--
-- A bone is { name, parent, at = its place at rest, in the space of the whole figure }, and is unturned at rest. Parents
-- come first. Clips may turn any bone, but move or scale only one with `moves` or `scales`. One with `socket` only holds
-- other things, and no skin is bound to it. "Left" and "Right" at the start of a name pair two bones.

local skeleton = {}
local Skeleton = {}
Skeleton.__index = Skeleton

local ZERO = { 0, 0, 0 }
local ONE = { 1, 1, 1 }

local function add(a, b, factor)
  return { a[1] + b[1] * factor, a[2] + b[2] * factor, a[3] + b[3] * factor }
end

local copy = tables.merged

local function opposite(name)
  return name:find("^Left") and "Right" .. name:sub(5) or name:find("^Right") and "Left" .. name:sub(6) or name
end

function skeleton.new(definitions)
  local self = setmetatable({ bones = {}, skinned = {}, by_name = {} }, Skeleton)
  for i, definition in ipairs(definitions) do
    local bone = copy(definition)
    bone.name = definition[1]
    bone.parent = definition[2] and self:bone(definition[2])
    bone.path = bone.parent and bone.parent.path .. "/" .. bone.name or bone.name
    bone.offset = add(bone.at, bone.parent and bone.parent.at or ZERO, -1)
    if not bone.socket then
      bone.index = #self.skinned
      table.insert(self.skinned, bone)
    end
    self.bones[i] = bone
    self.by_name[bone.name] = bone
  end
  return self
end

function Skeleton:bone(name)
  return self.by_name[name] or error("The skeleton has no bone '" .. tostring(name) .. "'.", 3)
end

-- Where a bone is at rest, plus an offset if one is given: for modelling around it.
function Skeleton:at(name, offset)
  return add(self:bone(name).at, offset or ZERO, 1)
end

-- The tree of bones, to stand in the object that has the ClipPlayer.
function Skeleton:objects(bone)
  bone = bone or self.bones[1]
  local body = { at = bone.offset, scale = bone.scale }
  for _, child in ipairs(self.bones) do
    if child.parent == bone then
      table.insert(body, self:objects(child))
    end
  end
  return object(bone.name)(body)
end

-- A SkinRenderer with these fields, on these bones.
function Skeleton:renderer(fields)
  fields = copy(fields)
  fields.bones = {}
  for i, bone in ipairs(self.skinned) do
    fields.bones[i] = ref(bone.name)
  end
  return SkinRenderer(fields)
end

-- One mesh of parts that are modelled in place around the figure at rest.
--
-- A part is { mesh, bone, ... }. With up to four bones, each the parent of the next, it bends at their joints, over
-- `softness` units to either side. `material` numbers its sub-mesh from 0. `shapes` gives, by name, the same mesh with
-- its vertices moved; `shape_names` lists all of them in the order that the game counts them in.
function Skeleton:skin(parts, shape_names)
  local recipe = { joints = {}, parts = {}, shapes = shape_names }
  for i, bone in ipairs(self.skinned) do
    recipe.joints[i] = bone.at
  end
  for i, part in ipairs(parts) do
    local chain = {}
    for link = 2, #part do
      chain[link - 1] = assert(self:bone(part[link]).index, "No skin can be bound to a socket.")
    end
    recipe.parts[i] = { mesh = part[1], chain = chain, softness = part.softness, material = part.material, shapes = part.shapes }
  end
  return native.skin(recipe)
end

-- A pose gives bones by name: { x, y, z, move = offset from rest, scale = ... }, the numbers being its turn in degrees.

local function turn_of(entry)
  return { entry[1] or 0, entry[2] or 0, entry[3] or 0 }
end

-- The same pose on the other side.
function skeleton.mirror(pose)
  local mirrored = {}
  for name, entry in pairs(pose) do
    local turn, move = turn_of(entry), entry.move
    mirrored[opposite(name)] = {
      turn[1], -turn[2], -turn[3],
      move = move and { -move[1], move[2], move[3] },
      scale = entry.scale,
    }
  end
  return mirrored
end

-- The bones of all the poses; of two that name one bone, the later holds.
function skeleton.combine(...)
  local combined = {}
  for _, pose in ipairs { ... } do
    for name, entry in pairs(pose) do
      combined[name] = entry
    end
  end
  return combined
end

-- A pose given for one side, on both.
function skeleton.symmetric(pose)
  return skeleton.combine(skeleton.mirror(pose), pose)
end

-- The keys of a whole stride, from those of its first half.
function skeleton.stride(frames, first_half)
  local keys = copy(first_half)
  for _, key in ipairs(first_half) do
    table.insert(keys, { key[1] + frames / 2, skeleton.mirror(key[2]), key[3] })
  end
  return keys
end

local function named_bones(self, keys)
  local named = {}
  for _, key in ipairs(keys) do
    for name, entry in pairs(key[2]) do
      local bone = self:bone(name)
      assert(bone.moves or not entry.move, "The bone '" .. name .. "' cannot be moved.")
      assert(bone.scales or not entry.scale, "The bone '" .. name .. "' cannot be scaled.")
      named[name] = true
    end
  end
  return named
end

-- In a loop the keys go round. Otherwise the first and last frames stay, and the lag is greatest midway.
local function delayed(frame, lag, options)
  if options.wrap == "Loop" then
    return lag == 0 and frame or (frame + lag) % options.frames
  end
  return frame + lag * math.sin(math.pi * frame / options.frames) * (frame < options.frames and 1 or 0)
end

local function bone_keys(bone, keys, lag, options, value_of)
  local list = {}
  for i, key in ipairs(keys) do
    list[i] = { delayed(key[1], lag, options), value_of(key[2][bone.name] or {}), key[3] }
  end
  table.sort(list, function(a, b) return a[1] < b[1] end)
  return list
end

local function add_tracks(tracks, bone, keys, lag, options)
  local function add_track(make, value_of)
    table.insert(tracks, make(bone.path, bone_keys(bone, keys, lag, options, value_of)))
  end
  add_track(motion.turn, turn_of)
  if bone.moves then
    add_track(motion.move, function(entry) return add(bone.offset, entry.move or ZERO, 1) end)
  end
  if bone.scales then
    add_track(motion.scale, function(entry) return entry.scale or bone.scale or ONE end)
  end
end

-- A clip through keys of the form { frame, pose, ease }. A bone that a pose leaves out is at rest in it.
--
-- Options beyond those of motion.clip: `lag`, by bone, the frames that it trails the rest by, for follow-through; and
-- `partial`, to leave alone the bones that no pose names, for a clip that lies over another.
-- A loop with lag takes no key at its last frame, which is its first again.
function Skeleton:clip(name, options, keys)
  local named, lags, tracks = named_bones(self, keys), {}, {}
  for bone_name, lag in pairs(options.lag or {}) do
    lags[self:bone(bone_name)] = lag
  end
  for _, bone in ipairs(self.bones) do
    if named[bone.name] or not options.partial then
      add_tracks(tracks, bone, keys, lags[bone] or 0, options)
    end
  end

  options = copy(options)
  options.lag, options.partial = nil, nil
  return motion.clip(name, options, tracks)
end

return skeleton
