-- The common style of the game's popups, as every popup template is built:
--
--     return popups.popup "RatingPopup" { RatingPopup { ... }, size = "Large", height = 300,
--       ui.label "Question" { text = "...", at = { 0, 40 } },
--     }
--
-- The root carries the body's first component (a `UIPopup` unless one is given) and a panel at `depth`, on the
-- interface's layer unless the body names another. Under it:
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

local take = ui.take

popups.popup = ui.builder(function(name, body)
  local custom = popups.CUSTOM[name] or {}
  local width = take(body, "size", "Medium") == "Large" and popups.WIDTH_LARGE or popups.WIDTH_MEDIUM
  local height = math.min(take(body, "height", 360), custom.maxHeight or popups.HEIGHT_MAX)
  local close, depth = take(body, "close", true), take(body, "depth", 20)
  local fill_color = take(body, "color", palette.cloud)
  local on_close = take(body, "on_close")
  body.layer = body.layer or "2DGUI"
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
      -- The popups' own press colours in place of the button's tint: white, and grey while held.
      Button { onClick = { closing } },
      ButtonColor { _widget = ref("CloseButton", Sprite), _normalColor = palette.white,
        _pressedColor = { 0.5, 0.5, 0.5, 1 } },
    },
  }
  return object(name) {
    behaviour or UIPopup {},
    Panel { depth = depth },
    background,
    fill,
  }(body)
end)

-- A primary button that its popup can switch off while it may not be pressed: its face greys and its label dims.
function popups.switchable_button(name, body)
  body.look = "primary"
  return ui.button(name)(body) {
    UIButtonOverlayOff { buttonType = "Primary", fillWithPrimeColor = ref(name .. "/Face/Fill"),
      _overlay = ref(name .. "/Face/Overlay", Widget) },
    edit "Face/Label" { ButtonText { _label = ref("Label", Label), _collider = ref(name, BoxCollider),
      _inactiveColor = palette.chrome, _inactiveEffectColor = palette.stroking } },
  }
end

-- A cross for a popup that leaves its own out (`close = false`) because closing it does more: `name`, the size of the
-- usual one and as far out of the body's top right corner, or its top left one where `corner` is "TopLeft"; a tap
-- calls `on_click`.
function popups.cross(name, on_click, corner)
  corner = corner or "TopRight"
  return ui.sprite(name) { sprite = "btn_close", size = { CLOSE_IN + CLOSE_OUT, CLOSE_IN + CLOSE_OUT }, pin = corner,
    at = { corner == "TopLeft" and -CLOSE_OUT or CLOSE_OUT, CLOSE_OUT }, pivot = corner, touch = true,
    Button { face = ref(name, Sprite), onClick = { on_click } },
  }
end

-- The first-time popups' three lines, which they copy under their "Center" at their start.
popups.TUTORIAL_LINES = "Prefabs/Popups/Parts/TutorialMultiLines"
-- The first-time popups' bodies are wider and taller than most: their characters' idles swing out past a medium
-- body's right edge and jump up to the height of the bubble, which a taller body lifts clear of them.
popups.TUTORIAL_SIZE, popups.TUTORIAL_HEIGHT = "Large", 404
-- Units from their top to their lines: lower than in a popup of the usual height, so that the room that the taller
-- body adds is shared between the bubble and the button.
popups.TUTORIAL_LINES_TOP = 80

-- The parts of a popup with a character: a speech bubble, "Callout", over the body's top left with its pointer towards
-- the character on the right; "Center", where the three lines hang; and the OK button, "Ok", in the middle under
-- them both. The character itself is drawn by the menus' camera beside "Center", so the texts keep to the left two
-- thirds; `callout_width` narrows the bubble for a character that stands higher or wider than most, and `lines_top`
-- puts the lines lower in a taller body, and `ok_y` lifts the button for a note under it.
function popups.character_parts(texts)
  local bubble = texts.bubble or palette.sun
  local width = texts.callout_width or 180
  return {
    ui.rounded "Callout" { radius = 14, color = bubble, size = { width, 44 }, pin = "TopLeft", at = { 16, -18 },
      ui.sprite "Pointer" { sprite = "disc", color = bubble, size = { 14, 14 }, pin = "Right", at = { 6, -8 } },
      ui.label "Label" { style = "heading", effect = "None", text = texts.callout or "", size = { width - 16, 36 },
        maxLines = 2, balanced = true },
    },
    ui.box "Center" { size = { 1, 1 }, pin = "TopLeft", at = { 91, -(texts.lines_top or 60) } },
    ui.button "Ok" { look = "primary", text = texts.ok or "OK", size = { 160, 46 }, pin = "Bottom", at = { 0, texts.ok_y or 22 },
      on_click = texts.on_ok },
  }
end

-- What the normal and the super box can hold, in the order that their lists show it: the coins that most boxes give
-- stand under the common heading, so that no heading ends the list with nothing under it.
popups.JACKPOT_BOX_LINES = { { "Rare", "heading" }, { "Key" }, { "ScoreBooster" }, { "Trophies" }, { "Coins" },
  { "Special", "heading" }, { "Headstarts" }, { "Boards" }, { "Common", "heading" }, { "UpToCoins" } }

-- The fields of the lists of the boxes with a jackpot, the normal and the super box, which name the parts that
-- `prize_parts` makes; `extra` adds a box's own, among them its score-booster and up-to-coins lines, which the two
-- boxes name differently.
function popups.jackpot_refs(extra)
  local refs = { _titleLabel = ref("Title", Label), _subtitleLabel = ref("Subtitle", Label),
    _subtitleLayout = ref("SubtitleRow", HorizontalLayout), _rareLabel = ref("Rare", Label), _keyLabel = ref("Key", Label),
    _commonLabel = ref("Common", Label),
    _trophiesLabel = ref("Trophies", Label), _amountOfCoinsLabel = ref("Coins", Label), _specialLabel = ref("Special", Label),
    _headstartsLabel = ref("Headstarts", Label), _upToBoardsLabel = ref("Boards", Label),
    _defaultJackpotElements = ref "Default", _jackpotLabel = ref("JackpotTitle", Label), _coinsTitleLabel = ref("JackpotCoins", Label),
    _defaultJackpotLayout = ref("Default", VerticalLayout), _megaJackpotElements = ref "Mega",
    _newJackpotTitleLabel = ref("MegaTitle", Label), _oldJackpotLabel = ref("OldJackpot", Label),
    _newJackpotLabel = ref("NewJackpot", Label), _megaJackpotLayout = ref("Mega", VerticalLayout),
    _lineThrough = ref("Strike", Sprite), _lineThroughShadow = ref("StrikeShadow", Sprite) }
  return tables.merged(refs, extra)
end

-- The prize lists of the mystery boxes: a title and subtitle, then `lines`, a list of { name, style }, stacked in
-- "Lines", and the jackpot's two groups when `jackpot` is given. Headings are in "heading", prizes in "text". Each
-- group's heading is a row: `jackpot = "super"` puts the super box's word, "SuperTitle" or "MegaSuperTitle", in it
-- before "Jackpot", so that the two read as one title on the plate.
function popups.prize_parts(lines, jackpot)
  local stacked = {}
  for index, line in ipairs(lines) do
    local heading = line[2] == "heading"
    stacked[index] = ui.label(line[1]) { style = heading and "heading" or "text", fontSize = heading and 17 or 15,
      effect = heading and "Shadow" or nil, text = line[1], size = { 230, heading and 22 or 18 }, maxLines = 1 }
  end
  local parts = {
    ui.label "Title" { style = "heading", text = "Prizes", size = { 200, 28 }, maxLines = 1, pin = "Top", at = { 0, -20 } },
    ui.box "SubtitleRow" { size = { 1, 1 }, pin = "Top", at = { 0, -58 }, HorizontalLayout {},
      ui.label "Subtitle" { text = "Mystery Box", size = { 220, 20 }, maxLines = 1 },
    },
    ui.box "Lines" { size = { 1, 1 }, pin = "Top", at = { 0, -78 }, VerticalLayout { alignment = "Down", padding = 2,
      mode = "OnEnable" }, stacked },
  }
  if jackpot then
    local function heading_row(name, super, title)
      return ui.box(name) { size = { 220, 22 }, HorizontalLayout { padding = 5, mode = "OnUpdate" },
        jackpot == "super" and ui.label(super) { style = "heading", fontSize = 17, text = "Super", maxLines = 1 },
        ui.label(title) { style = "heading", fontSize = 17, text = "Jackpot", maxLines = 1 },
      }
    end
    parts[#parts + 1] = ui.box "Jackpot" { size = { 240, 60 }, pin = "Bottom", at = { 0, 22 },
      -- A gold plate with a drop, so that the top prize stands out from the list as a prize and not as one more line.
      ui.rounded "PlateDrop" { radius = 14, color = palette.safran, size = { 236, 70 }, at = { 0, -3 } },
      ui.rounded "Plate" { radius = 14, gradient = { palette.sun, palette.yolk }, size = { 236, 70 } },
      ui.box "Default" { size = { 1, 1 }, VerticalLayout { padding = 2 },
        heading_row("Heading", "SuperTitle", "JackpotTitle"),
        ui.label "JackpotCoins" { style = "number", fontSize = 20, text = "100,000 coins", size = { 220, 26 },
          maxLines = 1 },
      },
      ui.box "Mega" { size = { 1, 1 }, active = false, VerticalLayout { padding = 2 },
        heading_row("MegaHeading", "MegaSuperTitle", "MegaTitle"),
        ui.label "OldJackpot" { style = "note", text = "100,000 coins", maxLines = 1,
          ui.rounded "Strike" { radius = 1, color = palette.ruby, size = { 80, 2 } },
          ui.rounded "StrikeShadow" { radius = 1, color = palette.fade(palette.bordeaux, 0.5), size = { 80, 2 } } },
        ui.label "NewJackpot" { style = "number", fontSize = 20, text = "900,000 coins", size = { 220, 26 },
          maxLines = 1 },
      },
    }
  end
  return parts
end

return popups
