-- The menus' footers: a row of big buttons along the bottom edge, each leading to a screen, with the markers that
-- tell the player something waits behind a button.
--
--     footers.bar "MeFooter" { footers.handler { "Menu", "Characters", ... }, MeFooter { ... },
--       footers.menu_button(), footers.button "Characters" { ... }, ... }

local footers = {}

footers.HEIGHT = 52
footers.FIRST_WIDTH = 68  -- the menu button
footers.WIDTH = 80
local LIP = 4
local ICON = 26
local STICKER = 20

-- A marker on a button's top-right corner for something waiting there; which rule it follows is its `location`.
-- `notification` is the button's count badge, which gives way to it.
footers.sticker = ui.builder(function(name, body)
  local location, notification = body.location, body.notification
  body.location, body.notification = nil, nil
  return ui.box(name) { size = { STICKER, STICKER }, pin = "TopRight", at = { 4, 6 },
    BreadCrumbHelper {
      _currentLocation = location,
      _sticker = ref("Sticker", Sprite), _stickerShadow = ref("Shadow", Sprite),
      _giftIcon = ref("Sticker/Gift", Sprite), _earnKeysIcon = ref("Sticker/Key", Sprite),
      _eventIcon = ref("Sticker/Event", Sprite), _awardIcon = ref("Sticker/Award", Sprite),
      _topRunIcon = ref("Sticker/TopRun", Sprite),
      _notification = notification,
    },
    ui.sprite "Shadow" { sprite = "breadcrumb_sticker", color = palette.shadow, size = { STICKER, STICKER }, at = { 0, -1.5 },
      depth = 6, enabled = false },
    ui.sprite "Sticker" { sprite = "breadcrumb_sticker", size = { STICKER, STICKER },
      depth = 7, enabled = false,
      ui.sprite "Gift" { sprite = "gift", size = { 14, 14 }, depth = 8, enabled = false },
      ui.sprite "Key" { sprite = "key", size = { 14, 14 }, depth = 8, enabled = false },
      ui.sprite "Event" { sprite = "exclamation", size = { 5, 10 }, depth = 8, enabled = false },
      ui.sprite "Award" { sprite = "icon_awards", size = { 14, 14 }, depth = 8, enabled = false },
      ui.sprite "TopRun" { sprite = "star", size = { 14, 14 }, depth = 8, enabled = false },
    },
  }(body)
end)

-- A disc with the number of new things behind a button, "!" for one. `kind` is the badge's component type; with
-- `corner = false` it stays where its parent is rather than on the button's corner.
footers.badge = ui.builder(function(name, body)
  local kind, extra, corner = body.kind, body.fields or {}, body.corner ~= false
  body.kind, body.fields, body.corner = nil, nil, nil
  local fields = { notificationIcon = ref("Disc", Sprite), notificationLabel = ref("Disc/Count", Label),
    exclamationMark = ref("Disc/Mark", Sprite) }
  for key, value in pairs(extra) do
    fields[key] = value
  end
  return ui.box(name) { size = { STICKER, STICKER }, pin = corner and "TopRight" or nil, at = corner and { 4, 6 } or nil,
    kind(fields),
    ui.sprite "Disc" { sprite = "notification_counter_sticker", size = { STICKER, STICKER }, depth = 7, enabled = false,
      ui.label "Count" { style = "number", fontSize = 12, text = "2", size = { 16, 14 }, depth = 8, enabled = false },
      ui.sprite "Mark" { sprite = "exclamation", size = { 5, 10 }, depth = 8, enabled = false },
    },
  }(body)
end)

-- A counter of new mission sets, hunts or cloud-save news, as the page buttons of a screen carry it.
footers.counter = ui.builder(function(name, body)
  return ui.box(name) { size = { STICKER, STICKER }, pin = "TopRight", at = { 4, 6 },
    Breadcrumb { _normalBackground = ref("Bubble", Sprite), _exclamationMark = ref("Bubble/Mark", Sprite),
      _number = ref("Bubble/Count", Label) },
    ui.sprite "Bubble" { sprite = "notification_counter_sticker", size = { STICKER, STICKER }, depth = 7,
      FitSpriteToWidget { _widgetContainer = ref("..", Widget) },
      ui.label "Count" { style = "number", fontSize = 12, text = "2", size = { 16, 14 }, depth = 8, active = false },
      ui.sprite "Mark" { sprite = "exclamation", size = { 5, 10 }, depth = 8, active = false },
    },
  }(body)
end)

-- A footer button that leads to `screen` (or is the screen's own, when the screen selects it). `kind` names the
-- button's colours, `report` the name under which taps are counted, and `title` the label's first text.
footers.button = ui.builder(function(name, body)
  local kind, screen, icon, title, report, width =
    body.kind, body.screen, body.icon, body.title, body.report, body.width or footers.WIDTH
  body.kind, body.screen, body.icon, body.title, body.report, body.width = nil, nil, nil, nil, nil, nil
  return ui.box(name) { size = { width, footers.HEIGHT }, touch = true,
    UIButtonOverlayOff { buttonType = kind, fillWithPrimeColor = ref "Face/Fill", _overlay = ref("Face/Overlay", Sprite) },
    UIButtonChangeScreen { screenChangeType = "SwitchScreen", _screenName = screen },
    report and FooterAnalyticsHelper { _buttonName = report },
    ui.box "Face" { inset = 0,
      ui.sprite "Fill" { sprite = "button", inset = 0, depth = 2 },
      ui.sprite "Overlay" { sprite = "button_light", inset = 0, depth = 3 },
      ui.sprite "Icon" { sprite = icon, size = { ICON, ICON }, pin = "Top", at = { 0, -5 }, depth = 4 },
      ui.label "Title" { style = "button", fontSize = 13, text = title, size = { width - 8, 14 }, pin = "Bottom",
        at = { 0, LIP + 4 }, maxLines = 1, depth = 5 },
    },
  }(body)
end)

-- The first button of every footer: back to the menu.
function footers.menu_button()
  return footers.button "Menu" { kind = "Footer_back", screen = "FrontScreen", icon = "icon_back_menu", title = "Menu",
    width = footers.FIRST_WIDTH }
end

-- The footer's handler, which lights the button of the screen on show. `names` are the bar's buttons in their order,
-- and `fields` the handler's other fields.
function footers.handler(names, fields)
  fields = fields or {}
  for index, name in ipairs(names) do
    fields["button" .. (index - 1)] = ref("Buttons/" .. name, UIButtonOverlayOff)
  end
  return UIFooterHandler(fields)
end

-- The title label of the bar's button `name`, for the footer's own component to fill.
function footers.title(name)
  return ref("Buttons/" .. name .. "/Face/Title", Label)
end

-- The row itself, along the bottom of its screen and centred on it. The buttons stand side by side, in order, the
-- first `first_width` wide and the others `width`; each moves above a phone's home bar.
footers.GAP = 2

footers.bar = ui.builder(function(name, body)
  local first_width, width = body.first_width or footers.FIRST_WIDTH, body.width or footers.WIDTH
  body.first_width, body.width = nil, nil
  local buttons = {}
  local components = {}
  for _, item in ipairs(body) do
    local list = item["$type"] and components or buttons
    list[#list + 1] = item
  end
  for index = #body, 1, -1 do
    body[index] = nil
  end
  local total = first_width + (#buttons - 1) * (width + footers.GAP)
  local left = -total / 2
  for index, button in ipairs(buttons) do
    local own = index == 1 and first_width or width
    button { at = { left + own / 2, footers.HEIGHT / 2 } }
    left = left + own + footers.GAP
  end
  -- On the interface's layer of its own, since a screen may make it in code rather than hold it.
  return object(name) { layer = "2DGUI",
    SideAnchor { side = "Bottom", offset = { 0, footers.GAP } },
    SafeAreaFooterScaler { footerItems = { ref "Buttons" } },
    components,
    object "Buttons" { buttons },
  }(body)
end)

return footers
