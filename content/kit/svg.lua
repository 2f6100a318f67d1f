-- SVG, written as tables. Any element is a function of its attributes and children, and answers its text.
--
--     svg.document { 32, 32, border = 12,
--       svg.rect { width = 32, height = 32, rx = 12, fill = palette.ocean, stroke_width = 2 },
--     }
--
-- Underscores in attribute names stand for hyphens, and a list given to fill, stroke or stop_color is a colour. As in
-- any SVG, y runs down.

local svg = {}

local PAINTS = { fill = true, stroke = true, stop_color = true }

local function attribute(name, value)
  if PAINTS[name] and type(value) == "table" then
    value = ("#%s%02X"):format(palette.digits(value), math.floor((value[4] or 1) * 255 + 0.5))
  elseif type(value) == "table" then
    value = table.concat(value, " ")
  end
  return (' %s="%s"'):format(name:gsub("_", "-"), value)
end

local function element(tag, body)
  local attributes = {}
  for name, value in pairs(body) do
    if type(name) == "string" then
      attributes[#attributes + 1] = attribute(name, value)
    end
  end
  return ("<%s%s>%s</%s>"):format(tag, table.concat(attributes), table.concat(body), tag)
end

-- The body starts with the width and the height. For `border` and `padding`, see tools/bake/pictures/AtlasRecipe.cpp.
function svg.document(body)
  return element("svg", {
    xmlns = "http://www.w3.org/2000/svg",
    width = body[1],
    height = body[2],
    data_border = body.border,
    data_padding = body.padding,
    stroke_linejoin = "round",
    stroke_linecap = "round",
    table.unpack(body, 3),
  })
end

local function stops(body, list)
  for index, stop in ipairs(list) do
    body[index] = element("stop", { offset = stop[1], stop_color = stop[2] })
  end
  return body
end

-- A gradient from top to bottom, for `fill = "url(#ID)"`. A stop is { offset, colour }.
function svg.downward(id, list)
  return element("linearGradient", stops({ id = id, x2 = 0, y2 = 1 }, list))
end

-- The same from the middle outward.
function svg.outward(id, list)
  return element("radialGradient", stops({ id = id }, list))
end

-- For `filter = "url(#ID)"`.
function svg.blur(id, radius)
  local blur = element("feGaussianBlur", { stdDeviation = radius })
  return element("filter", { id = id, x = -1, y = -1, width = 3, height = 3, blur })
end

-- The `points` of a star with a tip at the top.
function svg.star_points(x, y, tips, outer, inner)
  local points = {}
  for index = 0, 2 * tips - 1 do
    local angle, radius = index * math.pi / tips, index % 2 == 0 and outer or inner
    points[#points + 1] = ("%.2f,%.2f"):format(x + radius * math.sin(angle), y - radius * math.cos(angle))
  end
  return points
end

-- A white sign over a soft dark drop, as on every button of the game, `size` units square. Each of `marks` is path
-- data, stroked `thickness` wide, or a function of (colour, transform) that answers a part drawn its own way.
function svg.sign(size, thickness, marks)
  local body = { size, size }
  for _, ink in ipairs { { palette.shadow, 1 }, { palette.white, -0.6 } } do
    local transform = ("translate(0 %s)"):format(ink[2])
    for _, mark in ipairs(marks) do
      body[#body + 1] = type(mark) == "function" and mark(ink[1], transform)
        or svg.path { d = mark, fill = "none", stroke = ink[1], stroke_width = thickness, transform = transform }
    end
  end
  return svg.document(body)
end

return setmetatable(svg, {
  __index = function(_, tag)
    return function(body)
      return element(tag, body)
    end
  end,
})
