-- The characters' bundles, their textures and the factories' mappings, made from the rows of kit/roster.lua.

local made, mappings = {}, {}
for _, row in ipairs(roster) do
  for path, resource in pairs(wardrobe.character(row, #row.outfits, mappings)) do
    made[path] = resource
  end
end

-- Which bundles each character and each of its outfits needs, for the bundle manager and the factories.
made["Prefabs/Managers/Factories"] = object "Factories" { Factories { _assetBundleMappings = mappings } }

return resources(made)
