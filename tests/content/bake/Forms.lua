local function unlit(shape)
  return shapes.mesh { shape, sun = 0, occlusion = 0 }
end

local ELL = { { 0, 0 }, { 0, 3 }, { 1, 3 }, { 1, 1 }, { 3, 1 }, { 3, 0 } }

return resources {
  ["Forms/Box"] = unlit(shapes.box { size = { 2, 3, 4 } }),
  ["Forms/Chamfered"] = unlit(shapes.box { size = { 4, 4, 4 }, bevel = 1 }),
  ["Forms/Sphere"] = unlit(shapes.sphere { radius = 2, sides = 64 }),
  ["Forms/Capsule"] = unlit(shapes.capsule { radius = 1, height = 5, sides = 64 }),
  ["Forms/Cylinder"] = unlit(shapes.cylinder { radius = 1, height = 2, sides = 64 }),
  ["Forms/Cone"] = unlit(shapes.cone { radius = 1, height = 3, sides = 64 }),
  ["Forms/Torus"] = unlit(shapes.torus { radius = 3, thickness = 2, sides = 64, steps = 64 }),
  ["Forms/Ell"] = unlit(shapes.extrusion { outline = ELL, depth = 2 }),
  ["Forms/Elbow"] = unlit(shapes.tube { path = { { 0, 0, 0 }, { 0, 5, 0 }, { 5, 5, 0 } }, radius = 1, sides = 64 }),
  ["Forms/Mirrored"] = unlit(shapes.box { at = { 3, 0, 0 }, turn = { 10, 20, 30 }, scale = { 2, -1, 1 }, mirror = "x" }),
  ["Forms/Around"] = unlit(shapes.around { count = 3, shapes.box { at = { 4, 0, 0 } } }),
  ["Forms/Long"] = unlit(shapes.box { size = { 1, 1, 100 }, at = { 0, 0, 50 } }),

  Slots = unlit(shapes.group {
    color = { 1, 0.5, 1 },
    shapes.quad { color = "#FFFF00", uv = { 0.5, 0, 0.5, 0.25 } },
    shapes.box { slot = 2, at = { 5, 0, 0 } },
  }),
  Yard = shapes.mesh {
    shapes.quad { size = { 40, 40 }, turn = { 90, 0, 0 }, cut = { 4, 0, 4 } },
    shapes.box { size = { 7, 10, 40 }, at = { 0, 5, 0 } },
    shapes.box { at = { 4.5, 1, 12 }, glows = true },
  },
}
