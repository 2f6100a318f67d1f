-- The 3D icons of the challenge pages' headers: a letter tile for the word hunt, and the hunt's token. The header fits
-- each to its place, so the sizes here are only their proportions.
local LIT = material.solid()

local function model(name, parts)
  return object(name) {
    layer = "3DCLIP",
    MeshRenderer { materials = { LIT }, mesh = shapes.mesh { sun = 0.6, parts } },
  }
end

return resources {
  ["Prefabs/Challenges/WordHuntIcon"] = model("WordHuntIcon", {
    shapes.box { size = { 4, 4.4, 1.2 }, bevel = 0.5, color = palette.sun, top = palette.lighter(palette.sun, 0.3) },
    shapes.extrusion { outline = { { -1.3, -1.5 }, { -0.45, 1.6 }, { 0.45, 1.6 }, { 1.3, -1.5 }, { 0.6, -1.5 },
      { 0.35, -0.6 }, { -0.35, -0.6 }, { -0.6, -1.5 } }, depth = 0.5, at = { 0, 0, -0.7 }, color = palette.midnight },
  }),
  ["Prefabs/Challenges/HuntTokenIcon"] = model("HuntTokenIcon", {
    shapes.cylinder { radius = 3, height = 0.9, bevel = 0.3, sides = 6, turn = { 90, 0, 0 }, color = palette.turquoise },
    shapes.cylinder { radius = 1.8, height = 1.3, bevel = 0.2, sides = 6, turn = { 90, 0, 0 }, color = palette.teal },
    shapes.extrusion { outline = shapes.star(6, 1.2, 0.6), depth = 1.6, color = palette.bulbasaur },
  }),
}
