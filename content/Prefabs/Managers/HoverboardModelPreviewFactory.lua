-- Shows boards in the menus and makes the character on one show off its abilities. Its animator's clips time the
-- glider's wings and the teleport look, calling the factory by the handlers named in their events.

local MOVES = "Prefabs/Menu/BoardMoves/"

-- The teleport: the look starts as the character gathers and squeezes it away, and the warp opens where it stood as
-- the squeeze ends (an empty stage between the two would read as a fault). The warp closes back to a point in a third
-- of a second, its 0.6 s played backwards at 1.8 times its speed, as the character comes back.
local teleport = motion.clip("HoverboardMenuTeleport", {
  frames = 54, wrap = "Once", events = { { 12, "TeleboardStart", 0.42 }, { 24, "TeleboardEnd", 0.34 } },
}, {})
-- The glider: wings out as it lifts off, folded for the landing.
local glider = motion.clip("HoverboardMenuGlider", {
  frames = 60, wrap = "Once", events = { { 14, "OpenGlider" }, { 50, "CloseGlider" } },
}, {})

return object "HoverboardModelPreviewFactory" {
  HoverboardModelPreviewFactory {
    -- How each board model stands in a list, and the hop and ride of a character on it.
    hoverboards = hoverboards.setups(),
    lowriderRunIdle = MOVES .. "lowriderRun",
    jumperSignature = MOVES .. "jumperSignature",
    speederSignature = MOVES .. "speederSignature",
    doublejumperSignature = MOVES .. "doublejumperSignature",
    lowriderSignature = MOVES .. "lowriderSignature",
    teleporterSignature = MOVES .. "teleporterSignature",
    gliderSignature = MOVES .. "gliderSignature",
    vanitySignature = MOVES .. "vanitySignature",
    teleboardWarpTemplate = "Prefabs/Menu/TeleboardWarp",
    teleboardFXMaterial = material.teleport { tint = palette.turquoise, values = { Offset = 0.08 } },
  },
  StateAnimator {
    states = {
      { name = "empty" },
      { name = "HoverboardMenuTeleport", clip = teleport, exits = { { to = "empty", waitsForEnd = true } } },
      { name = "HoverboardMenuGlider", clip = glider, exits = { { to = "empty", waitsForEnd = true } } },
    },
  },
}
