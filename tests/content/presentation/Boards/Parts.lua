-- The parts of the test boards, each a template of its own.

local function part(name, size, color)
  return object(name) {
    MeshRenderer { mesh = shapes.mesh { shapes.box { size = size, color = color }, sun = 0 }, materials = { material.lit() } },
  }
end

return resources {
  ["Boards/Deck"] = part("Deck", { 4, 0.5, 11 }, palette.sun),
  ["Boards/MenuDeck"] = object "MenuDeck" {
    layer = "Hit",
    MeshRenderer { mesh = shapes.mesh { shapes.box { size = { 4, 0.5, 11 }, color = palette.coral }, sun = 0 }, materials = { material.lit() } },
    part("Stripe", { 1, 0.1, 10 }, palette.teal),
  },
  ["Boards/Grips"] = part("Grips", { 3, 0.1, 2 }, palette.ruby),
  ["Boards/HeroDeck"] = part("HeroDeck", { 4.5, 0.6, 12 }, palette.boston),
  ["Boards/Cape"] = part("Cape", { 3, 0.1, 5 }, palette.ruby),
  ["Boards/Fins"] = object "Fins" { part("Fin", { 0.3, 1.5, 2 }, palette.midnight), typed "playThruster" {} },
}
