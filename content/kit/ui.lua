-- The interface kit. Every builder takes a name and a body, like `object`, and answers an object.
--
--     return ui.popup "Gift" { title = "A GIFT!", size = { 270, 240 },
--       ui.label "Note" { text = "Come back tomorrow for more.", size = { 210, 44 }, at = { 0, 20 } },
--       ui.button "Take" { text = "THANKS", look = "primary", pin = "Bottom", at = { 0, 28 } },
--     }
--
-- A body holds components, children, the properties of an object, and:
--   size     { width, height } in units. The screen is 320 wide and at least 480 high.
--   inset    fills its parent's widget, less one margin or { left, bottom, right, top }
--   pin      a side or corner of its parent's widget to stay on. `at` is then the way from there to its own like point.
--   touch    true gives it a collider of its size
-- Other named entries go to its widget: color, depth, pivot, overflow and so on. Later children are drawn on top.

local ui = {}

ui.ATLAS = "Interface/Atlas"
ui.TITLE_FONT = "Fonts/Title"
ui.TEXT_FONT = "Fonts/Text"

local OBJECT_PROPERTIES =
  { tag = true, layer = true, flags = true, active = true, at = true, turn = true, scale = true }

local merged = tables.merged

-- Removes an entry and answers it, or `default` when it is absent.
function ui.take(body, key, default)
  local value = body[key]
  body[key] = nil
  if value == nil then
    return default
  end
  return value
end
local take = ui.take

-- Removes the objects and answers them. Components stay.
local function take_children(body)
  local children = {}
  for key, item in pairs(body) do
    if math.type(key) and item and not item["$type"] then
      children[#children + 1] = take(body, key)
    end
  end
  return children
end

local function choose(choices, name, what)
  return choices[name] or error(("There is no %s '%s'."):format(what, tostring(name)), 0)
end

-- Makes `ui.NAME "Name" { ... }` of a function, which gets a body that it may change.
function ui.builder(build)
  return function(name)
    return function(body)
      return build(name, merged(body))
    end
  end
end

local function stretch(fields, margins)
  if type(margins) == "number" then
    margins = { margins, margins, margins, margins }
  end
  fields.left = { ref "..", 0, margins[1] }
  fields.bottom = { ref "..", 0, margins[2] }
  fields.right = { ref "..", 1, -margins[3] }
  fields.top = { ref "..", 1, -margins[4] }
end

local function pin(fields, point, at)
  fields.left = point:find "Left" and { ref "..", 0, at[1] } or fields.left
  fields.right = point:find "Right" and { ref "..", 1, at[1] } or fields.right
  fields.bottom = point:find "Bottom" and { ref "..", 0, at[2] } or fields.bottom
  fields.top = point:find "Top" and { ref "..", 1, at[2] } or fields.top
end

-- An object with one widget or panel. `parts` go before the body's own children.
local function assemble(name, kind, body, parts)
  local margins, point, touch = take(body, "inset"), take(body, "pin"), take(body, "touch")
  local fields, contents = {}, {}
  for key, value in pairs(body) do
    local home = (math.type(key) or OBJECT_PROPERTIES[key]) and contents or fields
    home[key] = value
  end
  if fields.size then
    fields.width, fields.height = table.unpack(take(fields, "size"))
  end
  if margins then
    stretch(fields, margins)
  elseif point then
    pin(fields, point, contents.at or { 0, 0 })
  end
  fields.fitsCollider = touch
  return object(name) { kind(fields), touch and BoxCollider { size = { 1, 1, 0 } }, parts }(contents)
end

-- Draws nothing: a group to anchor, fade or touch.
ui.box = ui.builder(function(name, body)
  return assemble(name, Widget, body)
end)

local function assemble_sprite(name, body, parts)
  local gradient = take(body, "gradient")
  if gradient then
    body.gradient, body.gradientTop, body.gradientBottom = true, gradient[1], gradient[2]
  end
  return assemble(name, Sprite, merged({ atlas = ui.ATLAS }, body), parts)
end

-- `sprite` names the picture; `gradient` is { top, bottom }.
ui.sprite = ui.builder(assemble_sprite)

local ROUNDED_RADIUS = 20

-- A flat shape with corners of that `radius`, or with round ends where it is too small for them.
ui.rounded = ui.builder(function(name, body)
  body.sprite, body.borderScale = "rounded", take(body, "radius", 12) / ROUNDED_RADIUS
  return assemble_sprite(name, body)
end)

ui.texture = ui.builder(function(name, body)
  return assemble(name, TextureWidget, body)
end)

local function outlined(size, thickness, drop)
  return { font = ui.TITLE_FONT, fontSize = size, color = palette.white, spacing = { thickness * 0.35, 1 },
    effect = "Outline", effectColor = palette.midnight, effectDistance = { thickness, thickness + drop } }
end

ui.STYLES = {
  -- On anything.
  banner = outlined(40, 3.5, 3),
  title = outlined(26, 2.25, 2),
  button = outlined(20, 1.5, 1.5),
  number = outlined(15, 1.5, 1),
  -- On light surfaces.
  heading = { font = ui.TITLE_FONT, fontSize = 20, color = palette.midnight, effect = "Shadow",
    effectColor = palette.lightShadow, effectDistance = { 0, 1 } },
  text = { font = ui.TEXT_FONT, fontSize = 15, color = palette.midnight, spacing = { 0, 3 } },
  note = { font = ui.TEXT_FONT, fontSize = 12, color = palette.storm, spacing = { 0, 2 } },
  -- On dark ones.
  light = { font = ui.TEXT_FONT, fontSize = 15, color = palette.white, spacing = { 0, 3 }, effect = "Shadow",
    effectColor = palette.shadow, effectDistance = { 0, 1 } },
}

-- In one of the `style`s above. With a size its text shrinks to fit; without one it takes the size of its text.
-- A pinned one also sets its text against that side.
ui.label = ui.builder(function(name, body)
  local style = choose(ui.STYLES, take(body, "style", "text"), "label style")
  local overflow = (body.size or body.inset) and "Shrink" or "Resize"
  return assemble(name, Label, merged(style, { overflow = overflow, pivot = body.pin }, body))
end)

-- Markup that shows some words in a colour of their own.
function ui.tinted(words, color)
  return ("[c][%s]%s[-][/c]"):format(palette.digits(color), words)
end

-- A raised tile or row.
ui.card = ui.builder(function(name, body)
  return assemble_sprite(name, merged({ sprite = "card" }, body))
end)

-- A sunken bed for other things.
ui.well = ui.builder(function(name, body)
  return assemble_sprite(name, merged({ sprite = "well", color = palette.sky }, body))
end)

-- A large outlined panel in a `color`, with a light sheet on it unless `sheet` is false.
ui.panel = ui.builder(function(name, body)
  local color, sheet = take(body, "color", palette.push), take(body, "sheet", palette.cloud)
  local shade = palette.mix(color, palette.darker(color, 0.5), 0.3)
  return assemble(name, Widget, body, {
    ui.sprite "Shadow" { sprite = "soft_shadow", color = palette.fade(palette.blueBlack, 0.5),
      inset = { 0, -6, 0, 6 } },
    ui.sprite "Body" { sprite = "slab", gradient = { color, shade }, inset = 0 },
    ui.sprite "Light" { sprite = "slab_light", color = palette.lighter(color, 0.6), inset = 0 },
    sheet and {
      ui.rounded "Rim" { radius = 15, color = palette.darker(color, 0.4), inset = { 10, 15, 10, 10 } },
      ui.rounded "Sheet" { radius = 13, gradient = { palette.mix(sheet, palette.white, 0.8), sheet },
        inset = { 12, 17, 12, 12 } },
    },
  })
end)

-- A vertical list that scrolls by touch, clipped to its parent less a `margin` all round and drawn at `depth`. The
-- screen's code fills it with rows `padding` apart. `foot` gives more fields of its pane: what may stand over its foot.
function ui.scroll_list(name, depth, margin, padding, foot)
  local panel = { clips = true, depth = depth }
  stretch(panel, margin)
  local pane = { axes = "Vertical", staysIfContentFits = true }
  for field, value in pairs(foot or {}) do
    pane[field] = value
  end
  return object(name) { layer = "2DGUI",
    Panel(panel),
    TUIScrollView(pane),
    typed "TScrollView.ScrollView" { _arrangement = "Vertical", _cellPaddingVertical = padding },
  }
end

ui.LOOKS = {
  primary = { fill = palette.grass, light = palette.grape, ink = palette.verdun },
  secondary = { fill = palette.dutch, light = palette.sun, ink = palette.mahogany },
  tertiary = { fill = palette.boston, light = palette.smurf, ink = palette.midnight },
  special = { fill = palette.amethyst, light = palette.lavender, ink = palette.darker(palette.plum, 0.5) },
  exit = { fill = palette.ruby, light = palette.peach, ink = palette.bordeaux },
  unavailable = { fill = palette.slate, light = palette.chrome, ink = palette.stroking },
}

local BUTTON_HEIGHT = 44
local BUTTON_LIP = 4

-- A button in one of the `look`s above, with a `text`, an `icon` (a sprite's name) or both. `on_click` is a `call`. Its
-- "Face", which gives way when pressed, holds "Fill", "Overlay", "Label" and "Icon".
ui.button = ui.builder(function(name, body)
  local look = choose(ui.LOOKS, take(body, "look", "primary"), "button look")
  local text, icon = take(body, "text"), take(body, "icon")
  body.size = body.size or { text and 128 or BUTTON_HEIGHT, BUTTON_HEIGHT }
  body.touch = true

  local scale = math.min(body.size[2] / BUTTON_HEIGHT, 1.25)
  local function scaled(units)
    return math.floor(units * scale + 0.5)
  end
  local margin, lip, icon_side = scaled(10), scaled(BUTTON_LIP), scaled(24)
  local fill = ui.sprite "Fill" { sprite = "button", color = look.fill, borderScale = scale, inset = 0 }
  local face = ui.box "Face" { inset = 0,
    fill,
    ui.sprite "Overlay" { sprite = "button_light", color = look.light, borderScale = scale, inset = 0,
      ui.sprite "Glint" { sprite = "glint", color = palette.fade(palette.white, 0.85), size = { scaled(10), scaled(8) },
        pin = "TopLeft", at = { scaled(5), -scaled(5) } },
    },
    icon and ui.sprite "Icon" { sprite = icon, size = { icon_side, icon_side }, pin = text and "Left",
      at = { text and margin or 0, lip / 2 } },
    text and ui.label "Label" { style = "button", text = text, fontSize = scaled(20), effectColor = look.ink,
      maxLines = 1, inset = { margin + (icon and icon_side or 0), lip, margin, 0 } },
  }
  local behaviour = Button { face = fill, body = face, onClick = { take(body, "on_click") } }
  return assemble(name, Widget, body, { behaviour, face })
end)

-- A box that a tap ticks or clears. It starts `on` or not, and `on_change` is a `call`.
ui.check = ui.builder(function(name, body)
  local mark = ui.sprite "Mark" { sprite = "button", color = ui.LOOKS.primary.fill, borderScale = 0.7, inset = 0,
    ui.sprite "Overlay" { sprite = "button_light", color = ui.LOOKS.primary.light, borderScale = 0.7, inset = 0 },
    ui.sprite "Icon" { sprite = "sign_check", size = { 20, 20 }, at = { 0, 1 } },
  }
  local behaviour = CheckBox { on = take(body, "on"), mark = mark, onChange = { take(body, "on_change") } }
  local defaults = { sprite = "well", color = palette.smurf, borderScale = 0.85, size = { 32, 32 }, touch = true }
  return assemble_sprite(name, merged(defaults, body), { behaviour, mark })
end)

-- A bar that is `value` full, in a `color`, perhaps with a `text`. With `touch` the player can set it.
ui.progress = ui.builder(function(name, body)
  local value, color, text = take(body, "value", 0), take(body, "color", palette.lime), take(body, "text")
  body.size = body.size or { 160, 20 }
  local fill = ui.sprite "Fill" { sprite = "bar", gradient = { palette.lighter(color, 0.3), color }, inset = 2 }
  return assemble(name, Widget, body, {
    Slider { value = value, foreground = fill },
    ui.rounded "Rim" { radius = 9, color = palette.midnight, inset = 0 },
    ui.sprite "Bed" { sprite = "well", color = palette.ocean, borderScale = 0.6, inset = 2 },
    fill,
    text and ui.label "Label" { style = "number", text = text, fontSize = body.size[2] - 4,
      effectDistance = { 1.25, 1.5 }, inset = { 4, 0, 4, 0 } },
  })
end)

local LIST_RIM, LIST_TOP_RIM = 2, 5

-- A well of a `size` with a scrolling panel, "View", that is drawn at `depth`: give it more than the panel that the
-- list is on. The body's children go into the view's "Rows", one under another and `pitch` apart.
ui.list = ui.builder(function(name, body)
  local depth, pitch = take(body, "depth", 1), take(body, "pitch", 48)
  local reach = pitch + 2 * LIST_RIM
  local rows = object "Rows" { at = { 0, (body.size[2] - reach) / 2 - LIST_TOP_RIM },
    WidgetGrid { vertical = true, cellSize = { 0, pitch } },
  }
  for index, row in ipairs(take_children(body)) do
    -- The margin keeps the first and the last row off the rim.
    rows { row { at = { 0, (1 - index) * pitch }, ui.box "Margin" { size = { 0, reach } } } }
  end

  local thumb = ui.rounded "Thumb" { color = palette.boston, size = { 3, 20 } }
  local track = ui.box "ScrollBar" { size = { 3, body.size[2] - 24 }, pin = "Right", at = { -3, -1 }, thumb }
  local view = assemble("View", Panel, { clips = true, depth = depth,
    inset = { LIST_RIM, LIST_RIM, LIST_RIM, LIST_TOP_RIM },
    ScrollPane { barTrack = track, barThumb = thumb },
    rows,
  })
  local defaults = { sprite = "well", color = palette.sky, touch = true }
  return assemble_sprite(name, merged(defaults, body), { ScrollGrip { pane = view }, track, view })
end)

-- A title on a ribbon of a `color`.
ui.ribbon = ui.builder(function(name, body)
  local color, text = take(body, "color", palette.orange), take(body, "text")
  body.size = body.size or { 250, 56 }
  return assemble(name, Widget, body, {
    ui.sprite "Cloth" { sprite = "ribbon", color = color, inset = 0 },
    ui.sprite "Light" { sprite = "ribbon_light", color = palette.mix(color, palette.sun, 0.8), inset = 0 },
    ui.label "Title" { style = "title", text = text, effectColor = take(body, "ink", palette.mahogany), maxLines = 1,
      inset = { 34, 16, 34, 2 } },
  })
end)

-- A panel, "Frame", in the middle of a dimmed screen that no touch gets through. The body's children go into the frame,
-- and its components stay on the root. `title` stands on a ribbon. `on_close` is the close button's `call`, and
-- `close = false` leaves that button out.
ui.popup = ui.builder(function(name, body)
  local title, close = take(body, "title"), take(body, "close", true)
  local size = take(body, "size", { 280, 360 })
  local ribbon_width = size[1] - (close and 56 or 24)
  local frame = ui.panel "Frame" { size = size, color = take(body, "color"), touch = true }
  frame {
    take_children(body),
    title and ui.ribbon "Ribbon" { text = title, size = { ribbon_width, 56 }, pin = "Top", at = { 0, 20 } },
    close and ui.button "Close" { look = "exit", icon = "sign_cross", size = { 34, 37 }, pin = "TopRight",
      at = { 9, 11 }, on_click = take(body, "on_close") },
  }
  local dim = ui.sprite "Dim" { sprite = "solid", color = palette.fade(palette.blueBlack, 0.72),
    inset = -2, touch = true }
  return assemble(name, Panel, body, { dim, frame })
end)

-- The top of an interface, with a camera that draws its layer over whatever has been drawn and hands it touches.
-- `camera` holds fields for that camera.
ui.root = ui.builder(function(name, body)
  local camera = merged({ orthographic = true, orthographicSize = 1, nearPlane = -10, farPlane = 10, clears = "Depth",
    layerMask = layer_mask(body.layer or 0) }, take(body, "camera", {}))
  return assemble(name, Panel, body, { WidgetRoot, object "Camera" { Camera(camera), TouchCamera } })
end)

return ui
