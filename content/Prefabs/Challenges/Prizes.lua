-- The 3D prizes of the challenge pages, built to stand about 90 units tall over their page once the page has given
-- each the size of its kind: a present 5, a special board 11 to 14, a box 0.9, most others 1.
local LIT = material.solid()

local function model(name, size, parts)
  return object(name) {
    MeshRenderer { materials = { LIT }, mesh = shapes.mesh { sun = 0.6, shapes.group { scale = size, parts } } },
  }
end

-- A box of `color` tied with a ribbon of `ribbon`, with a bow; `extra` goes on its lid. About 5 across.
local function box(color, ribbon, extra)
  return {
    shapes.box { size = { 4.4, 3.6, 4.4 }, bevel = 0.5, at = { 0, -0.4, 0 }, color = color },
    shapes.box { size = { 1, 3.7, 4.6 }, bevel = 0.15, at = { 0, -0.4, 0 }, color = ribbon },
    shapes.box { size = { 4.6, 3.7, 1 }, bevel = 0.15, at = { 0, -0.4, 0 }, color = ribbon },
    shapes.box { size = { 4.6, 0.9, 4.6 }, bevel = 0.3, at = { 0, 1.6, 0 }, color = color,
      top = palette.lighter(color, 0.2) },
    shapes.group { mirror = "x",
      shapes.torus { radius = 0.8, thickness = 0.35, sides = 8, steps = 5, turn = { 0, 0, 90 }, at = { 0.8, 2.7, 0 },
        color = palette.lighter(ribbon, 0.2) },
    },
    extra or {},
  }
end

local function board(deck, stripe)
  return shapes.group { turn = { -55, 0, 30 },
    shapes.box { size = { 2.2, 0.4, 5.2 }, bevel = 0.18, color = deck, top = palette.lighter(deck, 0.3) },
    shapes.box { size = { 0.6, 0.42, 4.6 }, at = { 0, 0.02, 0 }, color = stripe },
  }
end

-- Units per unit of the parts above, for each kind's size on its page.
local BOX, PRIZE, BOARD, PRESENT = 19, 18, 1.4, 3

local function present(name, color)
  return model(name, PRESENT, box(color, palette.white))
end

return resources {
  ["Prefabs/Challenges/Prizes/SuperMysteryBox"] = model("SuperMysteryBox", BOX, box(palette.yolk, palette.ruby,
    shapes.extrusion { outline = shapes.star(5, 1.2, 0.5), depth = 0.5, turn = { 90, 0, 0 }, at = { 0, 2.2, 0 },
      color = palette.white })),
  ["Prefabs/Challenges/Prizes/TokenMysteryBox"] = model("TokenMysteryBox", BOX, box(palette.teal, palette.orange)),
  ["Prefabs/Challenges/Prizes/Key"] = model("Key", PRIZE, {
    shapes.torus { radius = 1, thickness = 0.35, sides = 14, turn = { 90, 0, 0 }, at = { 0, 1.4, 0 },
      color = palette.sun },
    shapes.box { size = { 0.45, 3.2, 0.4 }, bevel = 0.1, at = { 0, -0.8, 0 }, color = palette.sun },
    shapes.box { size = { 0.9, 0.4, 0.4 }, bevel = 0.08, at = { 0.55, -1.8, 0 }, color = palette.yolk },
    shapes.box { size = { 0.7, 0.35, 0.4 }, bevel = 0.08, at = { 0.45, -1.1, 0 }, color = palette.yolk },
  }),
  ["Prefabs/Challenges/Prizes/Coins"] = model("Coins", PRIZE, { prizes.disc(2.4, palette.sun, palette.yolk),
    prizes.star(1.2, palette.glow) }),
  ["Prefabs/Challenges/Prizes/Hoverboard"] = model("Hoverboard", PRIZE, board(palette.coral, palette.sun)),
  ["Prefabs/Challenges/Prizes/Headstart"] = model("Headstart", PRIZE, {
    shapes.cylinder { radius = 0.8, height = 3, bevel = 0.2, sides = 14, color = palette.white, top = palette.chrome },
    shapes.cone { radius = 0.8, height = 1.2, sides = 14, at = { 0, 2.1, 0 }, color = palette.ruby },
  }),
  ["Prefabs/Challenges/Prizes/ScoreBooster"] = model("ScoreBooster", PRIZE, {
    prizes.disc(2.2, palette.amethyst, palette.plum), prizes.star(1.1, palette.white) }),
  ["Prefabs/Challenges/Prizes/SpecialBoard"] = model("SpecialBoard", BOARD, board(palette.turquoise, palette.amethyst)),
  ["Prefabs/Challenges/Prizes/PresentBlue"] = present("PresentBlue", palette.boston),
  ["Prefabs/Challenges/Prizes/PresentGreen"] = present("PresentGreen", palette.grass),
  ["Prefabs/Challenges/Prizes/PresentRed"] = present("PresentRed", palette.ruby),
  ["Prefabs/Challenges/Prizes/QuestionMark"] = model("QuestionMark", PRIZE, {
    shapes.tube { path = { { -1.2, 1.6, 0 }, { -0.9, 2.6, 0 }, { 0.4, 3, 0 }, { 1.3, 2.2, 0 }, { 1, 1.1, 0 },
      { 0, 0.4, 0 }, { 0, -0.6, 0 } }, radius = 0.55, sides = 10, color = palette.amethyst },
    shapes.sphere { radius = 0.65, sides = 12, at = { 0, -2, 0 }, color = palette.amethyst },
  }),
}
