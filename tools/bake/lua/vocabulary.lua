-- The words that content is written in; docs/content.md explains them. It is handed the baker's own functions and a way
-- to run a file, and answers a way to turn a source into descriptions (see Job.h) by resource path.

local host, run = ...

local function refuse(format, ...)
  error(format:format(...), 0)
end

local function copy(from, into)
  into = into or {}
  for key, value in next, from do
    into[key] = value
  end
  return into
end

local last_id = 0

local function new_id()
  last_id = last_id + 1
  return last_id
end

-- In a field, an object or a component stands for a reference to it.
local function as_reference(thing)
  return { ["$ref"] = thing["$id"] }
end

local Type = {}
local Component = { __describe = as_reference }
local Object = { __describe = as_reference }
Object.__index = Object

-- Types

local ancestors = {}

local function is_a(name, wanted)
  if not ancestors[name] then
    ancestors[name] = { [name] = true }
    for _, ancestor in ipairs(host.ancestors(name)) do
      ancestors[name][ancestor] = true
    end
  end
  return ancestors[name][wanted]
end

function typed(name)
  is_a(name, name)
  return setmetatable({ name = name }, Type)
end

function Type:__call(fields)
  local made = copy(fields or {}, { ["$type"] = self.name })
  if is_a(self.name, "Component") then
    made["$id"] = new_id()
    setmetatable(made, Component)
  end
  return made
end

-- Tags and layers

local known_tags, layer_numbers = {}, { Default = 0 }

function tags(names)
  for _, name in ipairs(names) do
    known_tags[name] = true
  end
end

function layers(numbers)
  copy(numbers, layer_numbers)
end

function layer_number(layer)
  return math.type(layer) == "integer" and layer >= 0 and layer < 32 and layer
    or layer_numbers[layer]
    or refuse("There is no layer '%s'.", layer)
end

function layer_mask(...)
  local mask = 0
  for _, layer in ipairs { ... } do
    mask = mask | 1 << layer_number(layer)
  end
  return mask
end

-- Objects

local PROPERTIES = { name = true, tag = true, layer = true, flags = true, active = true, at = true, turn = true, scale = true }

function object(name)
  local made = setmetatable({ ["$id"] = new_id(), components = {}, children = {} }, Object)
  if type(name) == "table" then
    return made(name)
  end
  made.name = name
  return made
end

function Object:path()
  return (self.parent and self.parent:path() .. "/" or "") .. (self.name or "(root)")
end

function Object:find(path)
  local found = self
  for step in path:gmatch "[^/]+" do
    local parent = found
    found = nil
    for _, child in ipairs(parent.children) do
      found = found or child.name == step and child
    end
    found = found or refuse("%s has no child '%s'.", parent:path(), step)
  end
  return found
end

function Object:get(wanted)
  for index, component in ipairs(self.components) do
    if is_a(component["$type"], wanted.name) then
      return component, index
    end
  end
end

local function walk(root, visit)
  visit(root)
  for _, child in ipairs(root.children) do
    walk(child, visit)
  end
end

function Object:all(wanted)
  local components, owners = {}, {}
  walk(self, function(owner)
    for _, component in ipairs(owner.components) do
      if is_a(component["$type"], wanted.name) then
        components[#components + 1], owners[#owners + 1] = component, owner
      end
    end
  end)
  return components, owners
end

local function add(owner, item)
  local kind = getmetatable(item)
  if kind == Object then
    if item.parent then
      refuse("%s is already in place, so it cannot go into %s.", item:path(), owner:path())
    end
    item.parent = owner
    table.insert(owner.children, item)
  elseif kind == Component or kind == Type then
    table.insert(owner.components, kind == Type and item() or item)
  elseif type(item) == "function" then
    item(owner)
  elseif type(item) == "table" and not item["$type"] and not item["$recipe"] then
    owner(item)
  elseif item then
    refuse("%s can hold components and objects, but no %s.", owner:path(), type(item) == "table" and "asset" or type(item))
  end
end

-- Calling an object adds a body to it.
function Object:__call(body)
  self.name = body.name or self.name
  for key, value in pairs(body) do
    if math.type(key) then
      add(self, value)
    elseif PROPERTIES[key] then
      self[key] = value
    else
      refuse("%s: An object has no property '%s'.", self:path(), key)
    end
  end
  return self
end

-- Reuse

function use(resource)
  local root = run(resource .. ".lua")
  if getmetatable(root) ~= Object then
    refuse("%s is no template.", resource)
  end
  root.name = root.name or resource:match "[^/]*$"
  return root
end

local function require_component(owner, name)
  local component, index = owner:get { name = name }
  return component or refuse("%s has no %s.", owner:path(), name), index
end

function edit(target)
  if type(target) == "string" then
    return function(body)
      return function(owner) owner:find(target)(body) end
    end
  end
  return function(owner)
    -- The original may be on other objects too.
    local original, index = require_component(owner, target["$type"])
    local changed = copy(target, copy(original))
    changed["$type"], changed["$id"] = original["$type"], original["$id"]
    owner.components[index] = setmetatable(changed, Component)
  end
end

function remove(target)
  return function(owner)
    if getmetatable(target) == Type then
      table.remove(owner.components, select(2, require_component(owner, target.name)))
      return
    end
    local child = owner:find(target)
    for index, sibling in ipairs(child.parent.children) do
      if sibling == child then
        table.remove(child.parent.children, index)
        return
      end
    end
  end
end

-- References

function ref(path, component)
  return { ["$path"] = path or ".", ["$type"] = component and component.name }
end

function call(target, handler, argument)
  return { ["$call"] = type(target) == "string" and ref(target) or target, handler = handler, argument = argument }
end

offer, expect = host.offer, host.expect

-- Results

local derivations = {}

function derive(component, complete)
  table.insert(derivations, { component = component, complete = complete })
end

local function within(owner, work, ...)
  local succeeded, result = pcall(work, ...)
  return succeeded and (result or true) or refuse("%s: %s", owner:path(), result)
end

local function describe_object(owner, inherited_layer)
  local layer = owner.layer and within(owner, layer_number, owner.layer) or inherited_layer
  if owner.tag and not known_tags[owner.tag] then
    refuse("%s: There is no tag '%s'.", owner:path(), owner.tag)
  end
  if owner.parent and (owner.name or "") == "" then
    refuse("%s has a child without a name.", owner.parent:path())
  end
  local scale = type(owner.scale) == "number" and { owner.scale, owner.scale, owner.scale } or owner.scale
  local components = { copy(Transform { position = owner.at, rotation = owner.turn, scale = scale }) }
  for _, component in ipairs(owner.components) do
    if component["$type"] == "Transform" then
      refuse("%s: An object is placed by at, turn and scale.", owner:path())
    end
    table.insert(components, copy(component))
  end
  local children = {}
  for index, child in ipairs(owner.children) do
    children[index] = describe_object(child, layer)
  end
  local fields = { name = owner.name, tag = owner.tag, layer = layer, flags = owner.flags, active = owner.active }
  return { ["$object"] = owner["$id"], fields = fields, components = components, children = children }
end

local function describe_tree(root)
  for _, derivation in ipairs(derivations) do
    local components, owners = root:all(derivation.component)
    for index, component in ipairs(components) do
      within(owners[index], derivation.complete, component, owners[index])
    end
  end
  return describe_object(root, 0)
end

local Scene, Bundle, Resources = {}, {}, {}

function scene(body)
  local holder = object "(scene)" (body)
  if #holder.components > 0 then
    refuse("A scene holds objects, not components.")
  end
  return setmetatable(holder.children, Scene)
end

function bundle(items)
  local is_single = getmetatable(items) or items["$type"] or items["$recipe"]
  return setmetatable(is_single and { items } or copy(items), Bundle)
end

function resources(by_path)
  return setmetatable(copy(by_path), Resources)
end

local function describe(result, name)
  local kind = getmetatable(result)
  if kind == Object then
    result.name = result.name or name
    return describe_tree(result)
  elseif kind ~= Scene and kind ~= Bundle then
    return result
  end
  local parts = {}
  for key, part in pairs(result) do
    part.parent = nil
    parts[key] = describe(part, math.type(key) and name or key)
  end
  return { [kind == Scene and "$scene" or "$bundle"] = parts }
end

return function(source, own_path)
  if host.exists "kit/init.lua" then
    require "init"
  end
  local result = run(source) or refuse("The file returns nothing.")
  local descriptions = {}
  for path, resource in pairs(getmetatable(result) == Resources and result or { [own_path] = result }) do
    descriptions[path] = describe(resource, path:match "[^/]*$")
  end
  return descriptions
end
