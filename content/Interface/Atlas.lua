-- Every sprite of the interface: the SVG files in _sprites/, and whatever the modules in kit/sprites/ answer by name.

local sprites = {}
for _, path in ipairs(native.list_files "kit/sprites") do
  for name, document in pairs(require("sprites." .. path:match "([^/]+)%.lua$")) do
    assert(not sprites[name], "There are two sprites named '" .. name .. "'.")
    sprites[name] = document
  end
end

return native.atlas { folder = "Interface/_sprites", sprites = sprites }
