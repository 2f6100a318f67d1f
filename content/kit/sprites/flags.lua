-- The countries' flags, as the pause screen, the top run's celebration and the leaderboards show a tournament's
-- country: 28 by 20 units, simplified to what reads at that size, in the game's palette, on a rounded card with the
-- icons' dark outline. Each is named as the country list names its picture.

local W, H = 28, 20
local INK = icons.INK

-- The palette's nearest tones to the colours that flags use.
local red, maroon, orange, yellow = palette.ruby, palette.bordeaux, palette.orange, palette.sun
local green, dark_green, blue, navy = palette.christi, palette.avocado, palette.boston, palette.royale
local sky, white, black = palette.smurf, palette.white, palette.stroking

local function rect(x, y, width, height, fill)
  return svg.rect { x = x, y = y, width = width, height = height, fill = fill }
end

local function polygon(points, fill)
  return svg.polygon { points = points, fill = fill }
end

-- A stripe is a colour, or { colour, weight } for one wider or narrower than the others.
local function weighted(stripes)
  local list, total = {}, 0
  for index, stripe in ipairs(stripes) do
    local weighed = type(stripe[1]) == "table"
    list[index] = { color = weighed and stripe[1] or stripe, weight = weighed and stripe[2] or 1 }
    total = total + list[index].weight
  end
  return list, total
end

-- Stripes across, from the top.
local function h(...)
  local stripes, total = weighted { ... }
  local parts, y = {}, 0
  for _, stripe in ipairs(stripes) do
    parts[#parts + 1] = rect(0, y, W, H * stripe.weight / total + 0.05, stripe.color)
    y = y + H * stripe.weight / total
  end
  return parts
end

-- Stripes from the hoist to the fly.
local function v(...)
  local stripes, total = weighted { ... }
  local parts, x = {}, 0
  for _, stripe in ipairs(stripes) do
    parts[#parts + 1] = rect(x, 0, W * stripe.weight / total + 0.05, H, stripe.color)
    x = x + W * stripe.weight / total
  end
  return parts
end

-- `count` stripes across, alternating two colours.
local function alternating(count, first, second)
  local parts = {}
  for index = 0, count - 1 do
    parts[#parts + 1] = rect(0, index * H / count, W, H / count + 0.05, index % 2 == 0 and first or second)
  end
  return parts
end

local function w(color, weight)
  return { color, weight }
end

local function disc(color, x, y, r)
  return svg.circle { cx = x, cy = y, r = r, fill = color }
end

local function ring(color, x, y, r, width)
  return svg.circle { cx = x, cy = y, r = r, fill = "none", stroke = color, stroke_width = width or 1 }
end

local function star(color, x, y, r, tips)
  return polygon(svg.star_points(x, y, tips or 5, r, r * 0.45), color)
end

-- A crescent opening to the fly, cut out of `behind`.
local function crescent(color, behind, x, y, r)
  return { disc(color, x, y, r), disc(behind, x + r * 0.35, y, r * 0.8) }
end

-- A triangle from the hoist, `depth` units into the flag.
local function triangle(color, depth)
  return polygon({ 0, 0, depth, H / 2, 0, H }, color)
end

local function canton(color, width, height)
  return rect(0, 0, width, height, color)
end

-- A cross set towards the hoist, with a narrower one of `inner` on it.
local function nordic(background, cross, inner)
  local parts = { rect(0, 0, W, H, background), rect(8, 0, 4, H, cross), rect(0, 8, W, 4, cross) }
  if inner then
    parts[#parts + 1] = rect(9, 0, 2, H, inner)
    parts[#parts + 1] = rect(0, 9, W, 2, inner)
  end
  return parts
end

local function line(color, d, width)
  return svg.path { d = d, fill = "none", stroke = color, stroke_width = width, stroke_linecap = "butt" }
end

-- A band from corner to corner, from the hoist's foot up to the fly's top, with edges of `edge`.
local function diagonal(color, width, edge)
  local parts = {}
  if edge then
    parts[#parts + 1] = line(edge, "M0 20 L28 0", width + 2.4)
  end
  parts[#parts + 1] = line(color, "M0 20 L28 0", width)
  return parts
end

-- The union flag, fitted into a canton of that size.
local function union(width, height)
  local sx, sy = width / W, height / H
  return { svg.g { transform = ("scale(%s %s)"):format(sx, sy),
    rect(0, 0, W, H, navy),
    line(white, "M0 0 L28 20 M28 0 L0 20", 4),
    line(red, "M0 0 L28 20 M28 0 L0 20", 1.4),
    line(white, "M14 0 V20 M0 10 H28", 6),
    line(red, "M14 0 V20 M0 10 H28", 3.6),
  } }
end

local function emblem(x, y)
  return { disc(yellow, x or 14, y or 10, 3), ring(palette.safran, x or 14, y or 10, 3, 0.8) }
end

local FLAGS = {
  Afghanistan = { v(black, red, green), emblem() },
  Albania = { rect(0, 0, W, H, red), star(black, 14, 10, 5.5, 6) },
  Algeria = { v(green, white), crescent(red, white, 13, 10, 5), star(red, 16.5, 10, 2.2) },
  Angola = { h(red, black), star(yellow, 14, 10, 3.5) },
  ["Antigua-and-Barbuda"] = { rect(0, 0, W, H, red), polygon({ 2, 0, 26, 0, 14, 20 }, black),
    polygon({ 7.3, 8, 20.7, 8, 14, 20 }, blue), polygon({ 10.6, 13, 17.4, 13, 14, 20 }, white),
    star(yellow, 14, 5, 4, 9) },
  Argentina = { h(sky, white, sky), disc(yellow, 14, 10, 2.2) },
  Armenia = { h(red, blue, orange) },
  Australia = { rect(0, 0, W, H, navy), union(14, 10), star(white, 7, 15.5, 2.4, 7), star(white, 21, 5, 1.4, 7),
    star(white, 24, 10, 1.4, 7), star(white, 21, 16, 1.6, 7) },
  Austria = { h(red, white, red) },
  Azerbaijan = { h(sky, red, green), crescent(white, red, 13, 10, 2.8), star(white, 16.5, 10, 1.3, 8) },
  Bahamas = { h(palette.scooter, yellow, palette.scooter), triangle(black, 12) },
  Bahrain = { rect(0, 0, W, H, red), polygon({ 0, 0, 8, 0, 11, 2, 8, 4, 11, 6, 8, 8, 11, 10, 8, 12, 11, 14, 8, 16,
    11, 18, 8, 20, 0, 20 }, white) },
  Bangladesh = { rect(0, 0, W, H, dark_green), disc(red, 12.5, 10, 5.5) },
  Barbados = { v(navy, yellow, navy), line(black, "M14 5 V15 M10.5 6 V9 Q14 12 17.5 9 V6", 1.4) },
  Belarus = { h(w(red, 2), w(green, 1)), rect(0, 0, 4, H, white), line(red, "M2 1 V19", 1.2) },
  Belgium = { v(black, yellow, red) },
  Belize = { h(w(red, 1), w(navy, 8), w(red, 1)), disc(white, 14, 10, 5.5), ring(green, 14, 10, 5, 1) },
  Benin = { h(yellow, red), rect(0, 0, 11, H, green) },
  Bolivia = { h(red, yellow, green) },
  ["Bosnia-and-Herzegovina"] = { rect(0, 0, W, H, navy), polygon({ 7, 0, 22, 0, 22, 20 }, yellow),
    star(white, 5, 1.5, 1.2), star(white, 8.5, 6, 1.2), star(white, 12, 10.5, 1.2), star(white, 15.5, 15, 1.2),
    star(white, 19, 19.5, 1.2) },
  Brazil = { rect(0, 0, W, H, green), polygon({ 14, 2, 26, 10, 14, 18, 2, 10 }, yellow), disc(navy, 14, 10, 4.6) },
  Brunei = { rect(0, 0, W, H, yellow), line(white, "M0 4 L28 13", 4), line(black, "M0 8 L28 17", 3),
    disc(red, 14, 10, 3.6) },
  Bulgaria = { h(white, green, red) },
  ["Burkina-Faso"] = { h(red, green), star(yellow, 14, 10, 3.2) },
  Cambodia = { h(w(navy, 1), w(red, 2), w(navy, 1)), rect(10, 7, 8, 6, white) },
  Canada = { v(w(red, 1), w(white, 2), w(red, 1)), polygon({ 14, 4, 15.5, 7, 17.5, 6.5, 17, 10, 19.5, 9, 18.5, 12,
    15, 12.5, 14.5, 16, 13.5, 16, 13, 12.5, 9.5, 12, 8.5, 9, 11, 10, 10.5, 6.5, 12.5, 7 }, red) },
  ["Central-African-Republic"] = { h(navy, white, green, yellow), rect(12, 0, 4, H, red), star(yellow, 4, 2.5, 2) },
  Chile = { h(white, red), canton(navy, 10, 10), star(white, 5, 5, 2.6) },
  China = { rect(0, 0, W, H, red), star(yellow, 5.5, 5, 3), star(yellow, 10, 2, 1), star(yellow, 12, 4, 1),
    star(yellow, 12, 7, 1), star(yellow, 10, 9, 1) },
  Colombia = { h(w(yellow, 2), w(navy, 1), w(red, 1)) },
  ["Costa-Rica"] = { h(w(navy, 1), w(white, 1), w(red, 2), w(white, 1), w(navy, 1)) },
  ["Cote-d'Ivoire"] = { v(orange, white, green) },
  Croatia = { h(red, white, navy), rect(11.5, 5.5, 5, 6, white), rect(11.5, 5.5, 1.7, 2, red),
    rect(14.8, 5.5, 1.7, 2, red), rect(13.2, 7.5, 1.6, 2, red), rect(11.5, 9.5, 1.7, 2, red),
    rect(14.8, 9.5, 1.7, 2, red) },
  Cuba = { alternating(5, navy, white), triangle(red, 12), star(white, 4.5, 10, 2.4) },
  Cyprus = { rect(0, 0, W, H, white), polygon({ 7, 9, 12, 6, 20, 5, 22, 7, 16, 10, 9, 11 }, orange),
    line(green, "M10 14 Q14 16 18 14", 1.2) },
  ["Czech-Republic"] = { h(white, red), triangle(navy, 13) },
  Denmark = { nordic(red, white) },
  ["Dominican-Republic"] = { rect(0, 0, 12, 8, navy), rect(16, 0, 12, 8, red), rect(0, 12, 12, 8, red),
    rect(16, 12, 12, 8, navy), rect(12, 0, 4, H, white), rect(0, 8, W, 4, white) },
  Ecuador = { h(w(yellow, 2), w(navy, 1), w(red, 1)), emblem() },
  Egypt = { h(red, white, black), disc(palette.yolk, 14, 10, 2) },
  ["El-Salvador"] = { h(navy, white, navy), ring(palette.yolk, 14, 10, 2.2, 1) },
  Eritrea = { polygon({ 0, 0, 28, 0, 28, 10, 0, 0 }, green), polygon({ 0, 20, 28, 20, 28, 10 }, sky),
    polygon({ 0, 0, 28, 10, 0, 20 }, red), ring(yellow, 7, 10, 3, 1) },
  Estonia = { h(sky, black, white) },
  Ethiopia = { h(green, yellow, red), disc(navy, 14, 10, 4.5), star(yellow, 14, 10.3, 3) },
  Fiji = { rect(0, 0, W, H, sky), union(14, 10), rect(17, 8, 7, 8, white), rect(17, 8, 7, 2.5, red) },
  Finland = { nordic(white, navy) },
  France = { v(navy, white, red) },
  Georgia = { rect(0, 0, W, H, white), rect(12, 0, 4, H, red), rect(0, 8, W, 4, red),
    star(red, 6, 4, 2, 4), star(red, 22, 4, 2, 4), star(red, 6, 16, 2, 4), star(red, 22, 16, 2, 4) },
  Germany = { h(black, red, yellow) },
  Ghana = { h(red, yellow, green), star(black, 14, 10.3, 3) },
  Greece = { alternating(9, sky, white), canton(sky, 11, 11), rect(4.4, 0, 2.2, 11, white),
    rect(0, 4.4, 11, 2.2, white) },
  Guatemala = { v(sky, white, sky), disc(green, 14, 10, 2.5) },
  Guyana = { rect(0, 0, W, H, green), polygon({ 0, 0, 28, 10, 0, 20 }, white), polygon({ 0, 1, 26, 10, 0, 19 },
    yellow), polygon({ 0, 0, 14, 10, 0, 20 }, black), polygon({ 0, 1.5, 12, 10, 0, 18.5 }, red) },
  Haiti = { h(navy, red), rect(10, 7, 8, 6, white) },
  Honduras = { h(sky, white, sky), star(sky, 14, 10, 1.3), star(sky, 10, 8.5, 1.3), star(sky, 18, 8.5, 1.3),
    star(sky, 10, 11.5, 1.3), star(sky, 18, 11.5, 1.3) },
  ["Hong-Kong"] = { rect(0, 0, W, H, red), star(white, 14, 10, 5, 5), disc(red, 14, 10, 1) },
  Hungary = { h(red, white, green) },
  Iceland = { nordic(navy, white, red) },
  India = { h(orange, white, green), ring(navy, 14, 10, 2.5, 0.9), disc(navy, 14, 10, 0.6) },
  Indonesia = { h(red, white) },
  Iran = { h(green, white, red), disc(red, 14, 10, 2) },
  Iraq = { h(red, white, black), line(green, "M10 10 H18", 1.4) },
  Ireland = { v(green, white, orange) },
  Israel = { rect(0, 0, W, H, white), rect(0, 2, W, 3, navy), rect(0, 15, W, 3, navy),
    svg.path { d = "M14 6.5 L17 11.7 H11 Z M14 13.5 L11 8.3 H17 Z", fill = "none", stroke = navy, stroke_width = 1 } },
  Italy = { v(green, white, red) },
  Jamaica = { rect(0, 0, W, H, green), polygon({ 0, 0, 14, 10, 0, 20 }, black), polygon({ 28, 0, 14, 10, 28, 20 },
    black), line(yellow, "M0 0 L28 20 M28 0 L0 20", 3) },
  Japan = { rect(0, 0, W, H, white), disc(red, 14, 10, 5.5) },
  Jordan = { h(black, white, green), triangle(red, 13), star(white, 4.5, 10, 1.8, 7) },
  Kazakhstan = { rect(0, 0, W, H, sky), disc(yellow, 15, 8, 4), line(yellow, "M11 15 Q15 12 19 15", 1.4),
    rect(2, 0, 1.5, H, yellow) },
  Kenya = { h(black, w(white, 0.2), red, w(white, 0.2), green), polygon({ 14, 3, 17, 10, 14, 17, 11, 10 }, red),
    line(white, "M14 4 V16", 0.8) },
  Kiribati = { rect(0, 0, W, 11, red), rect(0, 11, W, 9, navy), line(white, "M0 13 H28 M0 16 H28 M0 19 H28", 1.2),
    disc(yellow, 14, 11, 4), rect(9, 11, 10, 1, red) },
  Kuwait = { h(green, white, red), polygon({ 0, 0, 8, 6.7, 8, 13.3, 0, 20 }, black) },
  Kyrgyzstan = { rect(0, 0, W, H, red), star(yellow, 14, 10, 5.5, 20), disc(red, 14, 10, 2.8),
    disc(yellow, 14, 10, 2) },
  Laos = { h(w(red, 1), w(navy, 2), w(red, 1)), disc(white, 14, 10, 4) },
  Latvia = { h(w(maroon, 2), w(white, 1), w(maroon, 2)) },
  Lebanon = { h(w(red, 1), w(white, 2), w(red, 1)), polygon({ 14, 6, 18, 13.5, 10, 13.5 }, green) },
  Libya = { h(w(red, 1), w(black, 2), w(green, 1)), crescent(white, black, 13, 10, 3), star(white, 16, 10, 1.4) },
  Liechtenstein = { h(navy, red), polygon({ 4, 7, 4, 3, 6, 5, 8, 2.5, 10, 5, 12, 3, 12, 7 }, yellow) },
  Lithuania = { h(yellow, green, red) },
  Luxembourg = { h(red, white, sky) },
  Macedonia = { rect(0, 0, W, H, red), line(yellow, "M0 0 L28 20 M28 0 L0 20 M14 0 V20 M0 10 H28", 2.4),
    disc(red, 14, 10, 4.6), disc(yellow, 14, 10, 3.6) },
  Malaysia = { alternating(14, red, white), canton(navy, 14, 11.4), crescent(yellow, navy, 5.5, 5.7, 3.6),
    star(yellow, 10.5, 5.7, 2.6, 14) },
  Maldives = { rect(0, 0, W, H, red), rect(5, 4, 18, 12, green), crescent(white, green, 13, 10, 3.6) },
  Mali = { v(green, yellow, red) },
  Malta = { v(white, red), rect(2.5, 2.5, 4, 4, palette.smoke) },
  Mauritania = { h(w(red, 1), w(green, 6), w(red, 1)), svg.path { d = "M9 8 A5 5 0 0 0 19 8", fill = "none",
    stroke = yellow, stroke_width = 2 }, star(yellow, 14, 7.5, 2) },
  Mauritius = { h(red, navy, yellow, green) },
  Mexico = { v(dark_green, white, red), disc(palette.timber, 14, 10, 2.6),
    line(green, "M11.5 12.5 Q14 14 16.5 12.5", 1) },
  Moldova = { v(navy, yellow, red), rect(12, 7, 4, 6, palette.timber) },
  Mongolia = { v(red, navy, red), disc(yellow, 4.6, 6, 1.5), rect(3.4, 8.5, 2.4, 7, yellow) },
  Montenegro = { rect(0, 0, W, H, palette.yolk), rect(1.4, 1.4, 25.2, 17.2, red), disc(palette.yolk, 14, 10, 4) },
  Morocco = { rect(0, 0, W, H, red), svg.polygon { points = svg.star_points(14, 10.5, 5, 5, 1.9), fill = "none",
    stroke = green, stroke_width = 1.2 } },
  Mozambique = { h(green, w(white, 0.2), black, w(white, 0.2), yellow), triangle(red, 11), star(yellow, 4.5, 10, 2.6) },
  Myanmar = { h(yellow, green, red), star(white, 14, 10.6, 6.5) },
  Namibia = { polygon({ 0, 0, 28, 0, 0, 20 }, navy), polygon({ 28, 0, 28, 20, 0, 20 }, green),
    diagonal(red, 4, white), star(yellow, 5, 5, 3, 12) },
  Nauru = { rect(0, 0, W, H, navy), rect(0, 9, W, 2, yellow), star(white, 7, 15, 2.6, 12) },
  Nepal = { rect(0, 0, W, H, white), polygon({ 5, 1, 24, 10, 11, 10, 24, 19, 5, 19 }, navy),
    polygon({ 6.5, 3, 20, 9, 8.5, 9, 20.5, 18, 6.5, 18 }, red), disc(white, 10, 8, 1.6), disc(white, 10, 14.5, 2) },
  Netherlands = { h(red, white, navy) },
  ["New-Zealand"] = { rect(0, 0, W, H, navy), union(14, 10), star(red, 21, 5, 1.5), star(red, 24, 10, 1.5),
    star(red, 19, 10, 1.3), star(red, 21, 16, 1.6) },
  Nicaragua = { h(navy, white, navy), polygon({ 14, 7.5, 16.5, 12, 11.5, 12 }, sky) },
  Nigeria = { v(green, white, green) },
  ["North-Korea"] = { h(w(navy, 3), w(white, 0.6), w(red, 8), w(white, 0.6), w(navy, 3)), disc(white, 9, 10, 3.6),
    star(red, 9, 10.3, 3.2) },
  Norway = { nordic(red, white, navy) },
  Oman = { h(white, red, green), rect(0, 0, 8, H, red), line(white, "M2.5 3 L5.5 6 M5.5 3 L2.5 6", 1) },
  Pakistan = { rect(0, 0, W, H, dark_green), rect(0, 0, 7, H, white), crescent(white, dark_green, 16.5, 10, 5),
    star(white, 20, 7.5, 2) },
  Palestine = { h(black, white, green), triangle(red, 12) },
  Panama = { rect(0, 0, 14, 10, white), rect(14, 0, 14, 10, red), rect(0, 10, 14, 10, navy),
    rect(14, 10, 14, 10, white), star(navy, 7, 5, 2.6), star(red, 21, 15, 2.6) },
  Paraguay = { h(red, white, navy), ring(palette.yolk, 14, 10, 2.4, 0.9) },
  Peru = { v(red, white, red) },
  Philippines = { h(navy, red), triangle(white, 15), star(yellow, 5, 10, 2.8, 8) },
  Poland = { h(white, red) },
  Portugal = { v(w(dark_green, 2), w(red, 3)), disc(yellow, 11.2, 10, 4), disc(red, 11.2, 10, 2.6),
    rect(10, 8.6, 2.4, 2.8, white) },
  Qatar = { rect(0, 0, W, H, maroon), polygon({ 0, 0, 8, 0, 11, 1.1, 8, 2.2, 11, 3.3, 8, 4.4, 11, 5.5, 8, 6.6, 11,
    7.7, 8, 8.8, 11, 10, 8, 11.1, 11, 12.2, 8, 13.3, 11, 14.4, 8, 15.5, 11, 16.6, 8, 17.7, 11, 18.8, 8, 20, 0, 20 },
    white) },
  Romania = { v(navy, yellow, red) },
  Russia = { h(white, navy, red) },
  ["Saint-Kitts-and-Nevis"] = { polygon({ 0, 0, 28, 0, 0, 20 }, green), polygon({ 28, 0, 28, 20, 0, 20 }, red),
    diagonal(black, 5, yellow), star(white, 10, 13, 1.8), star(white, 18, 7.5, 1.8) },
  ["Saint-Lucia"] = { rect(0, 0, W, H, sky), polygon({ 14, 3, 20, 17, 8, 17 }, white),
    polygon({ 14, 5, 19, 17, 9, 17 }, black), polygon({ 14, 10, 19, 17, 9, 17 }, yellow) },
  ["Saint-Vincent-and-the-Grenadines"] = { v(w(navy, 1), w(yellow, 2), w(green, 1)),
    polygon({ 11, 7, 12.5, 10, 11, 13, 9.5, 10 }, green), polygon({ 17, 7, 18.5, 10, 17, 13, 15.5, 10 }, green),
    polygon({ 14, 11, 15.5, 14, 14, 17, 12.5, 14 }, green) },
  ["Saudi-Arabia"] = { rect(0, 0, W, H, dark_green), line(white, "M8 8 Q11 6 14 8 Q17 10 20 8", 1.4),
    line(white, "M8 13 H20", 1.2) },
  Senegal = { v(green, yellow, red), star(green, 14, 10.3, 3) },
  Serbia = { h(red, navy, white), rect(8, 5, 5, 7, red), rect(9.5, 6.5, 2, 4, white) },
  Singapore = { h(red, white), crescent(white, red, 6, 5, 3.4), star(white, 10, 3, 0.9), star(white, 11.5, 6.5, 0.9),
    star(white, 8.5, 7.5, 0.9) },
  Slovakia = { h(white, navy, red), rect(6, 4, 7, 10, red), line(white, "M9.5 5.5 V12 M7.5 8 H11.5", 1.1) },
  Slovenia = { h(white, navy, red), rect(6, 3, 5, 7, navy), line(white, "M6.5 8 L8.5 6 L10.5 8", 0.9) },
  ["South-Africa"] = { rect(0, 0, W, 10, red), rect(0, 10, W, 10, navy),
    svg.path { d = "M0 0 L12 10 L0 20 M12 10 H28", fill = "none", stroke = white, stroke_width = 7,
      stroke_linecap = "butt" },
    svg.path { d = "M0 0 L12 10 L0 20 M12 10 H28", fill = "none", stroke = green, stroke_width = 4.2,
      stroke_linecap = "butt" },
    polygon({ 0, 3.5, 8, 10, 0, 16.5 }, yellow), polygon({ 0, 5.5, 6, 10, 0, 14.5 }, black) },
  ["South-Korea"] = { rect(0, 0, W, H, white), svg.path { d = "M9 10 A5 5 0 0 1 19 10 Z", fill = red },
    svg.path { d = "M9 10 A5 5 0 0 0 19 10 Z", fill = navy }, disc(red, 11.5, 10, 2.5), disc(navy, 16.5, 10, 2.5),
    line(black, "M3 3 L6 6 M22 3 L25 6 M3 17 L6 14 M22 17 L25 14", 1.6) },
  ["South-Sudan"] = { h(black, w(white, 0.2), red, w(white, 0.2), green), triangle(sky, 11), star(yellow, 4, 10, 2.2) },
  Spain = { h(w(red, 1), w(yellow, 2), w(red, 1)), rect(6, 7, 3.6, 5, red) },
  ["Sri-Lanka"] = { rect(0, 0, W, H, yellow), rect(1.5, 1.5, 3, 17, dark_green), rect(4.5, 1.5, 3, 17, orange),
    rect(9, 1.5, 17.5, 17, maroon), disc(yellow, 17.75, 10, 3) },
  Sudan = { h(red, white, black), triangle(green, 10) },
  Suriname = { h(w(green, 2), w(white, 1), w(red, 4), w(white, 1), w(green, 2)), star(yellow, 14, 10.3, 3) },
  Sweden = { nordic(blue, yellow) },
  Switzerland = { rect(0, 0, W, H, red), rect(12, 4, 4, 12, white), rect(8, 8, 12, 4, white) },
  Syria = { h(red, white, black), star(green, 10.5, 10, 1.7), star(green, 17.5, 10, 1.7) },
  Taiwan = { rect(0, 0, W, H, red), canton(navy, 14, 10), star(white, 7, 5, 3.4, 12), disc(navy, 7, 5, 1.6),
    disc(white, 7, 5, 1.2) },
  Tajikistan = { h(w(red, 2), w(white, 3), w(green, 2)), polygon({ 11.5, 11, 12.5, 8, 14, 10, 15.5, 8, 16.5, 11 },
    yellow) },
  Tanzania = { polygon({ 0, 0, 28, 0, 0, 20 }, green), polygon({ 28, 0, 28, 20, 0, 20 }, sky),
    diagonal(black, 4, yellow) },
  Thailand = { h(w(red, 1), w(white, 1), w(navy, 2), w(white, 1), w(red, 1)) },
  ["Trinidad-and-Tobago"] = { rect(0, 0, W, H, red), svg.path { d = "M2 0 L26 20", stroke = white,
    stroke_width = 7, fill = "none" }, svg.path { d = "M2 0 L26 20", stroke = black, stroke_width = 4.6,
    fill = "none" } },
  Tunisia = { rect(0, 0, W, H, red), disc(white, 14, 10, 5), crescent(red, white, 13.2, 10, 3.6),
    star(red, 15.6, 10, 1.6) },
  Turkey = { rect(0, 0, W, H, red), crescent(white, red, 11, 10, 5), star(white, 16, 10, 2.2) },
  Turkmenistan = { rect(0, 0, W, H, green), rect(4, 0, 4, H, maroon), crescent(white, green, 12, 5, 2.6) },
  Tuvalu = { rect(0, 0, W, H, sky), union(14, 10), star(yellow, 18, 13, 1.3), star(yellow, 22, 16, 1.3),
    star(yellow, 24, 8, 1.3), star(yellow, 20, 5, 1.3), star(yellow, 25, 13, 1.3) },
  Uganda = { h(black, yellow, red, black, yellow, red), disc(white, 14, 10, 3.6) },
  Ukraine = { h(blue, yellow) },
  ["United-Arab-Emirates"] = { h(green, white, black), rect(0, 0, 8, H, red) },
  ["United-Kingdom"] = { union(W, H) },
  ["United-States"] = { alternating(13, red, white), canton(navy, 12, 10.8), line(white,
    "M2 2 H2.1 M5 2 H5.1 M8 2 H8.1 M3.5 4.5 H3.6 M6.5 4.5 H6.6 M9.5 4.5 H9.6 M2 7 H2.1 M5 7 H5.1 M8 7 H8.1 "
      .. "M3.5 9.3 H3.6 M6.5 9.3 H6.6 M9.5 9.3 H9.6", 1.2) },
  Uruguay = { alternating(9, white, sky), canton(white, 10, 11), disc(yellow, 5, 5.5, 2.6) },
  Uzbekistan = { h(sky, w(red, 0.2), white, w(red, 0.2), green), crescent(white, sky, 5, 3.5, 2.3) },
  Venezuela = { h(yellow, navy, red), svg.path { d = "M9 11.5 Q14 6 19 11.5", fill = "none", stroke = white,
    stroke_width = 1.2, stroke_dasharray = "0.9 1.1" } },
  Vietnam = { rect(0, 0, W, H, red), star(yellow, 14, 10.5, 5.5) },
  Yemen = { h(red, white, black) },
  Zambia = { rect(0, 0, W, H, green), rect(17, 8, 3.6, 12, red), rect(20.6, 8, 3.6, 12, black),
    rect(24.2, 8, 3.8, 12, orange), line(orange, "M19 5 Q22 2 25 5", 1.4) },
  Zimbabwe = { h(green, yellow, red, black, red, yellow, green), polygon({ 0, 0, 12, 10, 0, 20 }, white),
    star(red, 4.5, 10, 2.6) },
}

-- A flag's parts are elements and lists of them, nested.
local function flattened(parts, into)
  into = into or {}
  for _, part in ipairs(parts) do
    if type(part) == "table" then
      flattened(part, into)
    else
      into[#into + 1] = part
    end
  end
  return into
end

local sprites = {}
for name, parts in pairs(FLAGS) do
  local id = "card_" .. name:gsub("[^%w]", "_")
  sprites[name] = svg.document { W, H, padding = -1,
    svg.clipPath { id = id, svg.rect { x = 0, y = 0, width = W, height = H, rx = 3 } },
    svg.g { clip_path = ("url(#%s)"):format(id), table.unpack(flattened(parts)) },
    svg.rect { x = 0.5, y = 0.5, width = W - 1, height = H - 1, rx = 2.6, fill = "none", stroke = INK,
      stroke_width = 1 },
  }
end
return sprites
