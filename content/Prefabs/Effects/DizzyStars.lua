-- Five stars that circle over the runner's head after a knock from the side. The height control holds them over the
-- head as it bobs and ducks; the collision effects give it the height above the head.
local STAR = shapes.extrusion { outline = shapes.star(5, 0.9, 0.4), depth = 0.35, color = palette.sun, glows = true }

local stars = {}
for index = 0, 4 do
  local angle = math.rad(index * 72)
  table.insert(stars, shapes.group { STAR, turn = { 0, index * 72, 0 }, at = { 2.2 * math.sin(angle), 0, 2.2 * math.cos(angle) } })
end

return object "DizzyStars" {
  ClipPlayer {
    playsWhenEnabled = true,
    defaultClip = motion.clip("circle", { frames = 30, wrap = "Loop" }, {
      motion.turn("Ring", { { 0, { 0, 0, 0 }, "Linear" }, { 15, { 0, 180, 0 }, "Linear" }, { 30, { 0, 360, 0 } } }),
      motion.move("Ring", { { 0, { 0, 0, 0 } }, { 15, { 0, 0.4, 0 } } }),
    }),
  },
  DizzyStarsHeightControl {},
  object "Ring" {
    turn = { 0, 0, 8 },
    MeshRenderer { mesh = shapes.mesh { stars, sun = 0 }, materials = { material.lit() } },
  },
}
