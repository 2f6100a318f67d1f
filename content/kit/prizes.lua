-- Parts shared by the 3D prizes: the challenge pages' and the celebration popup's. Sizes are in the units of the model
-- that holds them; each faces the camera.

local prizes = {}

-- A disc of `color` with a rim of `rim`, 0.7 thick.
function prizes.disc(radius, color, rim)
  return {
    shapes.cylinder { radius = radius, height = 0.7, bevel = 0.15, sides = 24, turn = { 90, 0, 0 }, color = color },
    shapes.torus { radius = radius * 0.86, thickness = radius * 0.08, sides = 24, steps = 4, turn = { 90, 0, 0 },
      at = { 0, 0, -0.35 }, color = rim },
  }
end

-- A five-pointed star that stands in front of a disc.
function prizes.star(radius, color)
  return shapes.extrusion { outline = shapes.star(5, radius, radius * 0.45), depth = 0.4, at = { 0, 0, -0.5 },
    color = color }
end

return prizes
