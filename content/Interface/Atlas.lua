-- Every sprite of the interface: the SVG files in _sprites/, and whatever the modules in kit/sprites/ answer by name.
-- The modules named in OWN_PAGE are shown by few screens, so each goes on a page of its own, which the game loads only
-- when one of its sprites is drawn.

local OWN_PAGE = { flags = true }

local sprites, pages, names = {}, {}, {}
for _, path in ipairs(native.list_files "kit/sprites") do
  local module = path:match "([^/]+)%.lua$"
  local into = sprites
  if OWN_PAGE[module] then
    into = {}
    pages[#pages + 1] = into
  end
  for name, document in pairs(require("sprites." .. module)) do
    assert(not names[name], "There are two sprites named '" .. name .. "'.")
    names[name] = true
    into[name] = document
  end
end

return native.atlas { folder = "Interface/_sprites", sprites = sprites, pages = pages }
