-- The one palette of the game, for the world and the interface. A colour is a list: red, green, blue, alpha.
--
--     palette.ocean
--     palette.lighter(palette.ruby, 0.3)
--     palette.fade(palette.midnight, 0.6)
--
-- Each family runs from light to dark. Scenery takes the light ends and the pastels; the track, the hazards and the
-- buttons take the middles; outlines and text take the dark ends. Nothing is outlined in black.

local palette = {}

-- From "RRGGBB" or "RRGGBBAA".
function palette.hex(digits)
  assert(digits:match("^%x+$") and (#digits == 6 or #digits == 8), "'" .. digits .. "' is no colour.")
  local color = { 0, 0, 0, 1 }
  for channel = 1, #digits // 2 do
    color[channel] = tonumber(digits:sub(2 * channel - 1, 2 * channel), 16) / 255
  end
  return color
end

-- "RRGGBB", for SVG and for a label's markup.
function palette.digits(color)
  local function byte(channel)
    return math.floor(color[channel] * 255 + 0.5)
  end
  return ("%02X%02X%02X"):format(byte(1), byte(2), byte(3))
end

function palette.mix(from, to, amount)
  local color = {}
  for channel = 1, 4 do
    local start = from[channel] or 1
    color[channel] = start + ((to[channel] or 1) - start) * amount
  end
  return color
end

function palette.fade(color, alpha)
  return { color[1], color[2], color[3], alpha }
end

-- Light is warm and shade is blue, which keeps both lively where white and black would make them grey.
function palette.lighter(color, amount)
  return palette.mix(color, palette.fade(palette.hex "FFFDF0", color[4]), amount)
end

function palette.darker(color, amount)
  return palette.mix(color, palette.fade(palette.hex "1B1740", color[4]), amount)
end

local FAMILIES = {
  blue = "cloud EAF7FF  sky B5E4FF  smurf 6CCBFF  push 2FAEF7  boston 1E8FE0  peacock 1670B8  ocean 14589E "
    .. "royale 1B3F8F  midnight 12285A",
  teal = "bulbasaur A5F3DE  turquoise 4FE0C6  scooter 2CC4E0  teal 12A89B  pit 0A5C5E",
  green = "mint DDF9C4  grape C6F06B  lime A0E23A  spring 72D13C  grass 46B232  christi 2F9429  avocado 27752A "
    .. "verdun 174F22",
  yellow = "glow FFF5B8  sun FFDE3B  yolk FFBE1F  orange FF9A1A  dutch FF7A1A  fox E0560F  safran B8480F",
  red = "pink FFC7D1  peach FF9C85  coral FF6B5E  ruby F03E45  crimson C9243A  bordeaux 8F1733  mahogany 66240F",
  purple = "lavender D6BEFF  bubblegum FF7AC3  amethyst 9A5CF0  plum 5E34AD",
  earth = "cream FFF8E6  sand FBE6B5  desert E8BF7D  timber B9814A  brick D2694B  bark 7A4B2E",
  blue_grey = "pigeon B9CBE0  tuna 8AA2C2  storm 5D7599  oxford 394C70  blueBlack 141B33",
  grey = "white FFFFFF  chrome E3E8EE  smoke C3CAD4  slate 98A2B0  rock 768191  iron 566070  stroking 353D4D",
  skin = "skin_fair FFDDC2  skin_warm F5BE8F  skin_tan D6955E  skin_brown A8673C  skin_deep 70422A",
  under_text = "lightShadow FFFFFF99  shadow 0B173873",
}

for _, family in pairs(FAMILIES) do
  for name, digits in family:gmatch("(%S+) (%x+)") do
    palette[name] = palette.hex(digits)
  end
end

return setmetatable(palette, {
  __index = function(_, name)
    error("The palette has no '" .. tostring(name) .. "'.", 2)
  end,
})
