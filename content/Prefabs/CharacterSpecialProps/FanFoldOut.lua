-- A folding fan in the right hand: closed, it is a stick of slats; a moment into the menu's start clip it opens.

offer("special prop", "FanFoldOut")

local SLATS = 9

local open = {}
for slat = 0, SLATS - 1 do
  local angle = -70 + 140 * slat / (SLATS - 1)
  table.insert(open, shapes.group {
    turn = { 0, 0, angle },
    shapes.box { size = { 0.5, 2.2, 0.05 }, at = { 0, 1.3, 0 }, color = slat % 2 == 0 and palette.ruby or palette.peach },
    shapes.box { size = { 0.08, 2.4, 0.08 }, at = { 0, 1.2, 0.05 }, color = palette.timber },
  })
end

return object "FanFoldOut" {
  FanFoldOut { _foldIn = ref("Closed", MeshRenderer), _foldOut = ref("Open", MeshRenderer), _requiredAnimationName = "idle_start" },
  object "Closed" {
    at = { 0, -0.3, 0.3 },
    MeshRenderer {
      mesh = shapes.mesh {
        shapes.box { size = { 0.45, 2.4, 0.3 }, bevel = 0.1, at = { 0, 1.2, 0 }, color = palette.ruby },
        shapes.cylinder { radius = 0.12, height = 0.4, at = { 0, 0, 0 }, turn = { 90, 0, 0 }, color = palette.sun },
        sun = 0,
      },
      materials = { material.lit() },
    },
  },
  object "Open" {
    at = { 0, -0.3, 0.3 },
    MeshRenderer {
      enabled = false,
      mesh = shapes.mesh { open, shapes.cylinder { radius = 0.12, height = 0.4, turn = { 90, 0, 0 }, color = palette.sun }, sun = 0 },
      materials = { material.lit() },
    },
  },
}
