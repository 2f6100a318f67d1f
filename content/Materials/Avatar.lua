-- The templates of the characters' materials, by kind and level of detail: LOD0 for the slowest phones, LOD2 for the
-- fastest. Each character's texture goes into a copy.

local materials = {}
local KINDS = {
  default = { material.lit, material.lit, material.lit },
  additive = { material.additive, material.additive, material.additive },
  shine = { material.lit, material.shiny, material.shiny },
}
for kind, levels in pairs(KINDS) do
  for level, make in ipairs(levels) do
    materials["Materials/avatar_" .. kind .. "_LOD" .. (level - 1)] = make()
  end
end

return resources(materials)
