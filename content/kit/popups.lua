-- The common style of the game's popups, as every popup template is built:
--
--     return popups.popup "RatingPopup" { RatingPopup { ... }, size = "Large", height = 300,
--       ui.label "Question" { text = "...", at = { 0, 40 } },
--     }
--
-- The root carries the body's first component (a `UIPopup` unless one is given) and a panel at `depth`. Under it:
--   "Background"  the dimmed screen, which no touch gets through; tapping it closes the popup as the close button does
--   "BGFill"      the popup's body, 280 wide ("Medium") or 300 ("Large"), at most 432 high; taps on it stay on it
--   "BGOutline"   a ring in the stroking colour around the body, proud of it by 2 to the left and top, 7 right and
--                 below, which gives the body its drop
--   "CloseButton" 32 by 32 on the body's top right corner, 25 in and 7 out; `close = false` leaves it out, and
--                 `on_close` is a `call` in place of the popup's own `ClosePopup`
-- The body's children go into "BGFill". Popups that must be answered, such as the age question, have no close
-- button and no closing background.

local popups = {}

popups.WIDTH_MEDIUM, popups.WIDTH_LARGE, popups.HEIGHT_MAX = 280, 300, 432
popups.BACKGROUND = { 0, 0, 0, 204 / 255 }

-- The exceptions by popup name: an opaque background and more height.
popups.CUSTOM = {
  ConsentPopup = { background = { 0, 0, 0, 1 }, maxHeight = 460 },
  AgeRestrictionPopup = { background = { 0, 0, 0, 1 }, maxHeight = 460 },
}

local OUTLINE = { left = -2, right = 7, bottom = -7, top = 2 }
local CLOSE_IN, CLOSE_OUT = 25, 7

local function take(body, key, default)
  local value = body[key]
  body[key] = nil
  if value == nil then
    return default
  end
  return value
end

popups.popup = ui.builder(function(name, body)
  local custom = popups.CUSTOM[name] or {}
  local width = take(body, "size", "Medium") == "Large" and popups.WIDTH_LARGE or popups.WIDTH_MEDIUM
  local height = math.min(take(body, "height", 360), custom.maxHeight or popups.HEIGHT_MAX)
  local close, depth = take(body, "close", true), take(body, "depth", 20)
  local fill_color = take(body, "color", palette.cloud)
  local on_close = take(body, "on_close")
  local closing = close and (on_close or call(ref(name, UIPopup), "ClosePopup")) or nil

  local behaviour, children = nil, {}
  for key, item in pairs(body) do
    if math.type(key) then
      if item and item["$type"] and not behaviour then
        behaviour = item
      else
        children[#children + 1] = item
      end
      body[key] = nil
    end
  end

  local background = ui.sprite "Background" { sprite = "solid", color = custom.background or popups.BACKGROUND,
    inset = -2, touch = true,
    closing and Button { onClick = { closing } },
  }
  local fill = ui.sprite "BGFill" { sprite = "rounded", borderScale = 1, color = fill_color,
    size = { width, height }, touch = true,
    ui.sprite "BGOutline" { sprite = "popup_outline", color = palette.stroking,
      inset = { OUTLINE.left, OUTLINE.bottom, -OUTLINE.right, -OUTLINE.top } },
    children,
    close and ui.sprite "CloseButton" { sprite = "btn_close", size = { CLOSE_IN + CLOSE_OUT, CLOSE_IN + CLOSE_OUT },
      pin = "TopRight", at = { CLOSE_OUT, CLOSE_OUT }, pivot = "TopRight", touch = true,
      Button { face = ref("CloseButton", Sprite), onClick = { closing } },
    },
  }
  return object(name) {
    behaviour or UIPopup {},
    Panel { depth = depth },
    background,
    fill,
  }(body)
end)

-- The first-time popups' three lines, which they copy under their "Center" at their start.
popups.TUTORIAL_LINES = "Prefabs/Popups/Parts/TutorialMultiLines"

-- The parts of a popup with a character: a speech bubble, "Callout", over the body's top left with its pointer towards
-- the character on the right; "Center", where the three lines hang; and the OK button, "Ok". The character itself is
-- drawn by the menus' camera beside "Center", so the texts keep to the left two thirds.
function popups.character_parts(texts)
  local bubble = texts.bubble or palette.sun
  return {
    ui.rounded "Callout" { radius = 14, color = bubble, size = { 180, 44 }, pin = "TopLeft", at = { 16, -18 },
      ui.sprite "Pointer" { sprite = "disc", color = bubble, size = { 14, 14 }, pin = "Right", at = { 6, -8 } },
      ui.label "Label" { style = "heading", effect = "None", text = texts.callout or "", size = { 164, 36 }, maxLines = 2 },
    },
    ui.box "Center" { size = { 1, 1 }, pin = "TopLeft", at = { 100, -60 } },
    ui.button "Ok" { look = "primary", text = texts.ok or "OK", size = { 160, 46 }, pin = "Bottom", at = { -40, 22 },
      on_click = texts.on_ok },
  }
end

-- The first-time popups' three lines, which they copy under their "Center" at their start.
popups.TUTORIAL_LINES = "Prefabs/Popups/Parts/TutorialMultiLines"

-- The parts of a popup with a character: a speech bubble, "Callout", over the body's top left with its pointer towards
-- the character on the right; "Center", where the three lines hang; and the OK button, "Ok". The character itself is
-- drawn by the menus' camera beside "Center", so the texts keep to the left two thirds.
function popups.character_parts(texts)
  local bubble = texts.bubble or palette.sun
  return {
    ui.rounded "Callout" { radius = 14, color = bubble, size = { 180, 44 }, pin = "TopLeft", at = { 16, -18 },
      ui.sprite "Pointer" { sprite = "disc", color = bubble, size = { 14, 14 }, pin = "Right", at = { 6, -8 } },
      ui.label "Label" { style = "heading", effect = "None", text = texts.callout or "", size = { 164, 36 }, maxLines = 2 },
    },
    ui.box "Center" { size = { 1, 1 }, pin = "TopLeft", at = { 100, -60 } },
    ui.button "Ok" { look = "primary", text = texts.ok or "OK", size = { 160, 46 }, pin = "Bottom", at = { -40, 22 },
      on_click = texts.on_ok },
  }
end


return popups
