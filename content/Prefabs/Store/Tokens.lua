-- The tokens that the store's daily deal offers, one for each token character in the character's colours: a six-sided
-- coin with a raised rim and a star. The deal spins them with `Spin`. The coin is sized and raised for the deal's
-- picture, which places its models as a menu screen does: it spins about the picture's upright middle, above the line
-- that counts the tokens.
local function token(face, rim, star)
  return object "Token" {
    object "Coin" { at = { 0, 165, 0 }, scale = 30,
      MeshRenderer { materials = { material.solid() }, mesh = shapes.mesh { sun = 0.6,
        shapes.cylinder { radius = 3, height = 0.9, bevel = 0.3, sides = 6, turn = { 90, 0, 0 }, color = face },
        shapes.cylinder { radius = 1.8, height = 1.3, bevel = 0.2, sides = 6, turn = { 90, 0, 0 }, color = rim },
        shapes.extrusion { outline = shapes.star(5, 1.3, 0.6), depth = 1.6, color = star },
      } },
    },
  }
end

local SPIN = motion.clip("Spin", { frames = 90, wrap = "Loop" }, {
  motion.turn("", { { 0, { 0, 0, 0 }, "Linear" }, { 45, { 0, 180, 0 }, "Linear" }, { 90, { 0, 360, 0 } } }),
})

return resources {
  ["Prefabs/Store/Tokens/Spin"] = SPIN,
  ["Prefabs/Store/Tokens/Slick"] = token(palette.orange, palette.dutch, palette.sun),
  ["Prefabs/Store/Tokens/Tricky"] = token(palette.ruby, palette.bordeaux, palette.sun),
  ["Prefabs/Store/Tokens/Fresh"] = token(palette.boston, palette.royale, palette.glow),
  ["Prefabs/Store/Tokens/Spike"] = token(palette.grass, palette.verdun, palette.glow),
  ["Prefabs/Store/Tokens/Zivudo"] = token(palette.amethyst, palette.grape, palette.sun),
}
