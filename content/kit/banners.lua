-- The banners that slide down from the top of the screen: a dark rounded strip with an icon on the left and a line or
-- two of light text beside it. A banner's root is a plain object that its component moves from above the top edge
-- to just below it; everything it shows hangs from its "Body".
--
--     return banners.banner "UISlideInBrag" { icon = "star",
--       UISlideInBrag { _text = ref("Line1", Label) },
--     }

local banners = {}

banners.SIZE = { 300, 56 }
local ICON = 40
local TEXT_WIDTH = banners.SIZE[1] - ICON - 34
banners.TEXT_X = ICON / 2 + 6  -- The middle of the text, across.
banners.TEXT_WIDTH = TEXT_WIDTH

-- The strip, with `icon` (a sprite's name) or `icons` (objects to stand in its place), and `lines`: one or two
-- labels' names, or { name, text }. `reserve` keeps that many units at the right end free of text, for a reward.
-- The body's components go on the root, its objects into the strip. The root is on the interface's layer.
banners.banner = ui.builder(function(name, body)
  local reserve = body.reserve or 0
  body.reserve = nil
  local extras = {}
  for key, item in pairs(body) do
    if math.type(key) and item and not item["$type"] then
      extras[#extras + 1] = item
      body[key] = nil
    end
  end
  local lines = body.lines or { "Line1" }
  local icon, icons = body.icon, body.icons
  body.lines, body.icon, body.icons = nil, nil, nil
  local labels = {}
  local top = #lines == 1 and 0 or 10
  for index, line in ipairs(lines) do
    local label_name, text = line, ""
    if type(line) == "table" then
      label_name, text = line[1], line[2]
    end
    labels[#labels + 1] = ui.label(label_name) { style = index == 1 and "light" or "number",
      fontSize = index == 1 and 15 or 14, text = text, size = { TEXT_WIDTH - reserve, 20 }, maxLines = 1,
      at = { banners.TEXT_X - reserve / 2, top - (index - 1) * 21 }, depth = 4 }
  end
  -- The strip takes the touches that land on it, so that none reaches a button that it hides.
  local strip = ui.box "Body" { size = banners.SIZE, touch = true,
    ui.sprite "Shadow" { sprite = "soft_shadow", color = palette.fade(palette.blueBlack, 0.45), inset = { 0, -5, 0, 4 },
      depth = 0 },
    ui.rounded "Rim" { radius = 16, color = palette.boston, inset = 0, depth = 1 },
    ui.rounded "Fill" { radius = 14, gradient = { palette.royale, palette.midnight }, inset = 2, depth = 2 },
    ui.box "IconFrame" { size = { ICON, ICON }, at = { -banners.SIZE[1] / 2 + 12 + ICON / 2, 0 },
      icon and ui.sprite "Icon" { sprite = icon, size = { ICON, ICON }, depth = 5 },
      icons,
    },
    labels,
    extras,
  }
  body.layer = body.layer or "2DGUI"
  return object(name) { strip }(body)
end)

return banners
