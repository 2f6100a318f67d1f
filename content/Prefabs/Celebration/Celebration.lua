-- What the celebration popup shows: the containers that wait to be opened, the prizes that come out of them, the
-- glow behind a prize, the reward's text, the hint, the flash, the high score's panel and the backgrounds.
--
-- Boxes and prizes are drawn by the popup's stage camera, where a unit at the front slot is about a unit of the
-- interface. The popup scales each up from the small sizes below: a box by 1150, a prize from 4 to between 10 and 35,
-- so each is built at the size that gives it 60 to 90 units on screen.

local STAGE = "CELEBRATION"
local LIT = material.solid()

local function model(name, parts, more)
  return object(name) {
    layer = STAGE,
    MeshRenderer { materials = { LIT }, mesh = shapes.mesh { sun = 0.6, parts } },
    more or {},
  }
end

-- A box of `color` with a ribbon of `ribbon`, its lid apart so that opening lifts it. Sized to show 60 units across
-- at the popup's box scale.
local BOX_UNIT = 0.0125

local function box(name, color, ribbon, extra)
  local body = shapes.group { scale = BOX_UNIT,
    shapes.box { size = { 4.4, 3.6, 4.4 }, bevel = 0.5, at = { 0, -0.4, 0 }, color = color },
    shapes.box { size = { 1, 3.7, 4.6 }, bevel = 0.15, at = { 0, -0.4, 0 }, color = ribbon },
    shapes.box { size = { 4.6, 3.7, 1 }, bevel = 0.15, at = { 0, -0.4, 0 }, color = ribbon },
  }
  local lid = shapes.group { scale = BOX_UNIT,
    shapes.box { size = { 4.6, 0.9, 4.6 }, bevel = 0.3, color = color, top = palette.lighter(color, 0.2) },
    shapes.box { size = { 1.1, 1.1, 4.9 }, bevel = 0.15, color = ribbon },
    shapes.box { size = { 4.9, 1.1, 1.1 }, bevel = 0.15, color = ribbon },
    shapes.group { mirror = "x",
      shapes.torus { radius = 0.8, thickness = 0.35, sides = 8, steps = 5, turn = { 0, 0, 90 }, at = { 0.8, 1.1, 0 },
        color = palette.lighter(ribbon, 0.2) },
    },
    extra or {},
  }
  return object(name) {
    layer = STAGE,
    ClipPlayer { playsWhenEnabled = false, clips = {
      -- The finger presses the box down.
      motion.clip("down", { frames = 5, wrap = "Clamp" }, {
        motion.scale("Body", { { 0, 1 }, { 5, { 1.08, 0.86, 1.08 } } }),
        motion.move("Lid", { { 0, { 0, 1.6 * BOX_UNIT, 0 } }, { 5, { 0, 1.1 * BOX_UNIT, 0 } } }),
      }),
      -- It springs up, and the lid flies off.
      motion.clip("up", { frames = 14, wrap = "Clamp" }, {
        motion.scale("Body", { { 0, { 1.08, 0.86, 1.08 } }, { 3, { 0.94, 1.12, 0.94 } }, { 7, 1 } }),
        motion.move("Lid", { { 0, { 0, 1.1 * BOX_UNIT, 0 } }, { 4, { 0, 3 * BOX_UNIT, 0 } },
          { 14, { 1.5 * BOX_UNIT, 7 * BOX_UNIT, -1 * BOX_UNIT } } }),
        motion.turn("Lid", { { 0, { 0, 0, 0 } }, { 14, { -35, 0, -60 } } }),
      }),
    } },
    object "Body" { MeshRenderer { materials = { LIT }, mesh = shapes.mesh { sun = 0.6, body } } },
    object "Lid" { at = { 0, 1.6 * BOX_UNIT, 0 },
      MeshRenderer { materials = { LIT }, mesh = shapes.mesh { sun = 0.6, lid } },
    },
  }
end

local function coin(radius)
  return { prizes.disc(radius, palette.sun, palette.yolk), prizes.star(radius * 0.5, palette.glow) }
end

-- An award's can stands on the glow, which is all but white behind it: so it carries no white of its own, and its
-- dark band, rim and nozzle outline it, with the award's star on the band.
local function can(name, color, cap)
  local rim = palette.darker(cap, 0.35)
  return model(name, {
    shapes.cylinder { radius = 0.55, height = 1.7, bevel = 0.12, sides = 16, color = color, top = palette.lighter(color, 0.3) },
    shapes.cylinder { radius = 0.58, height = 0.14, sides = 16, at = { 0, -0.8, 0 }, color = rim },
    shapes.cylinder { radius = 0.4, height = 0.35, sides = 12, at = { 0, 1.0, 0 }, color = cap },
    shapes.cylinder { radius = 0.12, height = 0.2, sides = 8, at = { 0, 1.25, 0 }, color = rim },
    shapes.cylinder { radius = 0.58, height = 0.55, sides = 16, at = { 0, 0.1, 0 }, color = cap },
    -- The star is stamped on the band, half as thick as a coin's, so that it stays on the can as the can spins.
    shapes.group { at = { 0, 0.2, 0.37 }, turn = { 0, 180, 0 }, scale = { 1, 1, 0.5 }, prizes.star(0.22, palette.sun) },
  })
end

local function token(name, color, mark)
  return model(name, { prizes.disc(2.5, color, palette.darker(color, 0.35)),
    shapes.extrusion { outline = mark, depth = 0.3, at = { 0, 0, -0.5 }, color = palette.white } })
end

-- Simple marks for the tokens: each character's own shape.
local MARKS = {
  slick = shapes.star(4, 1.3, 0.5),
  tricky = shapes.star(3, 1.4, 0.6),
  fresh = shapes.star(6, 1.2, 0.7),
  spike = shapes.star(8, 1.3, 0.6),
  zivudo = shapes.star(5, 1.3, 0.55),
}

-- A prize comes to rest turned as the popup's start pose and its whole spin leave it: 15 degrees tipped back, then
-- 49.5 about y (-10.5 of the pose and 1500 of the spin). A model that must face the stage's camera then, as a board
-- must show its deck rather than its edge, is built facing it and turned back by that.
local function facing_the_camera_at_rest(parts)
  return shapes.group { turn = { -15, 0, 0 }, shapes.group { turn = { 0, -49.5, 0 }, parts } }
end

-- A deck that shows its top, with a stripe, its nose up to the right, and wheels of light under it.
local function board(name, deck, stripe)
  return model(name, facing_the_camera_at_rest(shapes.group { turn = { 0, 0, -35 }, shapes.group { turn = { -65, 0, 0 },
    shapes.box { size = { 2.2, 0.4, 5.2 }, bevel = 0.18, color = deck, top = palette.lighter(deck, 0.3) },
    shapes.box { size = { 0.6, 0.42, 4.6 }, at = { 0, 0.02, 0 }, color = stripe },
    shapes.group { mirror = "z",
      shapes.cylinder { radius = 0.45, height = 1.6, sides = 12, turn = { 0, 0, 90 }, at = { 0, -0.45, 1.7 },
        color = palette.glow, glows = true },
    },
  } }))
end

local function trophy(name, parts)
  return model(name, parts)
end

local GOLD, GOLD_DARK = palette.sun, palette.yolk

local made = {
  -- Containers, at the box scale (the award bag at its own 10).
  ["Prefabs/Celebration/MysteryBox"] = box("MysteryBox", palette.amethyst, palette.sun),
  ["Prefabs/Celebration/SuperMysteryBox"] = box("SuperMysteryBox", palette.yolk, palette.ruby,
    shapes.extrusion { outline = shapes.star(5, 1.2, 0.5), depth = 0.5, turn = { 90, 0, 0 }, at = { 0, 1.2, 0 },
      color = palette.white }),
  ["Prefabs/Celebration/MiniMysteryBox"] = box("MiniMysteryBox", palette.scooter, palette.sun),
  ["Prefabs/Celebration/TokenMysteryBox"] = box("TokenMysteryBox", palette.teal, palette.orange),
  ["Prefabs/Celebration/HiddenPrizeBlue"] = box("HiddenPrizeBlue", palette.boston, palette.white),
  ["Prefabs/Celebration/HiddenPrizeGreen"] = box("HiddenPrizeGreen", palette.grass, palette.white),
  ["Prefabs/Celebration/HiddenPrizeRed"] = box("HiddenPrizeRed", palette.ruby, palette.white),
  ["Prefabs/Celebration/AwardBag"] = model("AwardBag", {
    shapes.sphere { radius = 2.6, sides = 14, scale = { 1, 0.9, 1 }, color = palette.desert },
    shapes.cylinder { radius = 1.1, top_radius = 1.6, height = 1.2, sides = 14, at = { 0, 2.5, 0 },
      color = palette.timber },
    shapes.torus { radius = 1.05, thickness = 0.25, sides = 14, at = { 0, 2.0, 0 }, color = palette.ruby },
    shapes.group { at = { 0, 0, -2.3 }, prizes.star(1.1, palette.sun) },
  }),

  -- Prizes, at scale 1; the popup grows them.
  ["Prefabs/Celebration/Coins"] = model("Coins", coin(4)),
  -- The pile stands on its middle, so that its lowest coins stay clear of the hint below the text.
  ["Prefabs/Celebration/CoinsJackpot"] = model("CoinsJackpot", shapes.group { scale = 0.009,
    shapes.group { scale = 1.6, at = { 0, 4, 0 }, coin(4) },
    shapes.group { at = { -6, 0, 1 }, turn = { 0, 0, 20 }, coin(4) },
    shapes.group { at = { 6, 0, 1 }, turn = { 0, 0, -20 }, coin(4) },
    shapes.group { at = { 0, -4, 2 }, coin(4) },
  }),
  ["Prefabs/Celebration/Key"] = model("Key", {
    shapes.torus { radius = 1, thickness = 0.35, sides = 14, turn = { 90, 0, 0 }, at = { 0, 1.4, 0 }, color = GOLD },
    shapes.box { size = { 0.45, 3.2, 0.4 }, bevel = 0.1, at = { 0, -0.8, 0 }, color = GOLD },
    shapes.box { size = { 0.9, 0.4, 0.4 }, bevel = 0.08, at = { 0.55, -1.8, 0 }, color = GOLD_DARK },
    shapes.box { size = { 0.7, 0.35, 0.4 }, bevel = 0.08, at = { 0.45, -1.1, 0 }, color = GOLD_DARK },
  }),
  ["Prefabs/Celebration/Hoverboard"] = board("Hoverboard", palette.coral, palette.sun),
  ["Prefabs/Celebration/Headstart"] = model("Headstart", {
    shapes.cylinder { radius = 0.8, height = 3, bevel = 0.2, sides = 14, color = palette.white, top = palette.chrome },
    shapes.cone { radius = 0.8, height = 1.2, sides = 14, at = { 0, 2.1, 0 }, color = palette.ruby },
    shapes.group { mirror = "x",
      shapes.box { size = { 0.8, 1.2, 0.2 }, at = { 0.9, -1.1, 0 }, turn = { 0, 0, -20 }, color = palette.ruby },
    },
    shapes.cone { radius = 0.6, height = 1, sides = 10, turn = { 180, 0, 0 }, at = { 0, -1.9, 0 },
      color = palette.orange, glows = true },
  }),
  ["Prefabs/Celebration/ScoreBooster"] = model("ScoreBooster", {
    prizes.disc(2.2, palette.amethyst, palette.plum),
    shapes.box { size = { 2, 0.5, 0.3 }, turn = { 0, 0, 45 }, at = { 0, 0, -0.5 }, color = palette.white },
    shapes.box { size = { 2, 0.5, 0.3 }, turn = { 0, 0, -45 }, at = { 0, 0, -0.5 }, color = palette.white },
  }),
  ["Prefabs/Celebration/SpecialBoard"] = board("SpecialBoard", palette.turquoise, palette.amethyst),

  ["Prefabs/Celebration/TrophyDiamond"] = trophy("TrophyDiamond", {
    shapes.cone { radius = 1.8, height = 2.2, sides = 8, turn = { 180, 0, 0 }, color = palette.sky },
    shapes.cylinder { radius = 1.8, top_radius = 1.1, height = 0.9, sides = 8, at = { 0, 1.5, 0 }, color = palette.cloud },
  }),
  ["Prefabs/Celebration/TrophyGoldBar"] = trophy("TrophyGoldBar", {
    shapes.box { size = { 4, 1.4, 2 }, bevel = 0.3, color = GOLD, top = palette.glow },
  }),
  ["Prefabs/Celebration/TrophyChainClock"] = trophy("TrophyChainClock", {
    prizes.disc(1.6, GOLD, GOLD_DARK),
    shapes.box { size = { 0.2, 1, 0.2 }, at = { 0, 0.4, -0.5 }, color = palette.midnight },
    shapes.torus { radius = 1.9, thickness = 0.15, sides = 16, turn = { 90, 0, 0 }, at = { 0, 1.6, 0 }, color = GOLD_DARK },
  }),
  ["Prefabs/Celebration/TrophyChainDollar"] = trophy("TrophyChainDollar", {
    prizes.disc(1.6, GOLD, GOLD_DARK),
    shapes.box { size = { 0.35, 2.2, 0.3 }, at = { 0, 0, -0.5 }, color = palette.verdun },
    shapes.torus { radius = 1.9, thickness = 0.15, sides = 16, turn = { 90, 0, 0 }, at = { 0, 1.6, 0 }, color = GOLD_DARK },
  }),
  ["Prefabs/Celebration/TrophyGoldSkull"] = trophy("TrophyGoldSkull", {
    shapes.sphere { radius = 1.7, sides = 14, at = { 0, 0.4, 0 }, color = GOLD },
    shapes.box { size = { 1.6, 1, 1.4 }, bevel = 0.3, at = { 0, -1.1, 0 }, color = GOLD },
    shapes.group { mirror = "x",
      shapes.sphere { radius = 0.45, sides = 8, at = { 0.65, 0.4, -1.4 }, color = palette.midnight },
    },
  }),
  ["Prefabs/Celebration/TrophyHeadphones"] = trophy("TrophyHeadphones", {
    shapes.torus { radius = 1.8, thickness = 0.3, sides = 18, crease = 180, turn = { 90, 0, 0 }, color = palette.stroking },
    shapes.group { mirror = "x",
      shapes.cylinder { radius = 0.8, height = 0.8, sides = 14, turn = { 0, 0, 90 }, at = { 1.8, -0.6, 0 },
        color = palette.ruby },
    },
  }),
  ["Prefabs/Celebration/TrophyLPBlack"] = trophy("TrophyLPBlack", {
    prizes.disc(2.3, palette.stroking, palette.iron),
    shapes.cylinder { radius = 0.8, height = 0.8, sides = 14, turn = { 90, 0, 0 }, color = palette.ruby },
  }),
  ["Prefabs/Celebration/TrophyTapeBlack"] = trophy("TrophyTapeBlack", {
    shapes.box { size = { 4, 2.5, 0.6 }, bevel = 0.2, color = palette.stroking },
    shapes.box { size = { 3, 1, 0.2 }, at = { 0, 0.3, -0.35 }, color = palette.cream },
    shapes.group { mirror = "x",
      shapes.cylinder { radius = 0.35, height = 0.3, sides = 10, turn = { 90, 0, 0 }, at = { 0.8, 0.3, -0.4 },
        color = palette.iron },
    },
  }),
  ["Prefabs/Celebration/CanBronze"] = can("CanBronze", palette.timber, palette.brick),
  ["Prefabs/Celebration/CanSilver"] = can("CanSilver", palette.smoke, palette.slate),
  ["Prefabs/Celebration/CanGold"] = can("CanGold", GOLD, GOLD_DARK),
  -- A mid blue, as the diamond medal's: the stage's light bleaches a pale blue to silver.
  ["Prefabs/Celebration/CanDiamond"] = can("CanDiamond", palette.push, palette.royale),

}

-- Tokens: one coin of each character that boxes give tokens of.
local TOKEN_COLORS = { slick = palette.ruby, tricky = palette.bubblegum, fresh = palette.lime, spike = palette.dutch,
  zivudo = palette.amethyst }
for character, color in pairs(TOKEN_COLORS) do
  local name = "Token" .. character:sub(1, 1):upper() .. character:sub(2)
  made["Prefabs/Celebration/" .. name] = token(name, color, MARKS[character])
end

-- The tournament's medals, for ranks 1 to 4 (diamond, gold, silver and bronze, in the colours of the award cans of
-- those tiers), and the badge of any rank below. The popup turns both half round about y to start with and spins a
-- medal by whole turns, so each comes to rest with its back to where a prize faces: each is built facing the camera
-- and turned back by that half turn, so that its star or tick and its rim face the player, its ribbon behind it.
local function facing_the_camera_turned_round(parts)
  return shapes.group { turn = { 0, 180, 0 }, parts }
end

local MEDALS = { { palette.push, palette.royale }, { GOLD, GOLD_DARK }, { palette.smoke, palette.slate },
  { palette.timber, palette.brick } }
local function medal(colors)
  return {
    prizes.disc(2.8, colors[1], colors[2]),
    prizes.star(1.4, palette.white),
    shapes.box { size = { 1.2, 2.4, 0.2 }, at = { -0.8, 3.4, 0.4 }, turn = { 0, 0, 15 }, color = palette.ruby },
    shapes.box { size = { 1.2, 2.4, 0.2 }, at = { 0.8, 3.4, 0.4 }, turn = { 0, 0, -15 }, color = palette.boston },
  }
end
-- The pause screen fans the same four out over its tournament card, at about a third of the size, so that the
-- diamond, the largest, is about 18 units across there.
local PAUSE_MEDAL_SCALE = 0.3
for rank, colors in ipairs(MEDALS) do
  local name = "TopRunMedal" .. rank
  made["Prefabs/Celebration/" .. name] = model(name, facing_the_camera_turned_round(medal(colors)))
  made["Prefabs/Celebration/" .. name .. "Small"] = model(name .. "Small",
    facing_the_camera_turned_round(shapes.group { scale = PAUSE_MEDAL_SCALE, medal(colors) }))
end
-- The badge comes to rest lower than a medal, whose ribbon needs the room above: it stands a little above its
-- middle, so that it ends over the result's title rather than on it.
made["Prefabs/Celebration/TopRunRank"] = model("TopRunRank", facing_the_camera_turned_round(shapes.group {
  at = { 0, 1.2, 0 }, scale = 0.85,
  prizes.disc(3, palette.grass, palette.christi),
  shapes.box { size = { 0.6, 1.6, 0.3 }, turn = { 0, 0, 40 }, at = { -0.6, -0.2, -0.5 }, color = palette.white },
  shapes.box { size = { 0.6, 3, 0.3 }, turn = { 0, 0, -35 }, at = { 0.6, 0.3, -0.5 }, color = palette.white },
}))

return resources(made)
