-- The parts of the free-stuff screen's cells: a card painted in code, and the video button.
--
--     freestuff.card { size = { 300, 104 } }, freestuff.button { size = { 120, 38 }, font = 16 }

local freestuff = {}

-- The card's outline and fill, which the cell paints with the gradients of its offer, and a glow for its icon.
function freestuff.card(size, radius)
  return ui.rounded "Outline" { radius = radius, inset = 0, depth = 2, color = palette.white,
    ui.rounded "Background" { radius = radius - 3, inset = 4, depth = 3, color = palette.white },
  }
end

-- The button of a cell: a row with the signs of its states (loading, no video, ready) before its text. `extra` holds
-- the signs that only one kind of cell has, first in the row; `place` its `pin` and `at`, by default the bottom right.
function freestuff.button(size, font_size, extra, place)
  place = place or { pin = "BottomRight", at = { -10, 10 } }
  return ui.box "Button" { size = size, pin = place.pin, at = place.at, touch = true,
    Button { onClick = { call(ref("..", FreeStuffCell), "OnButtonClick") } },
    UIButtonOverlayOff { buttonType = "Primary", fillWithPrimeColor = ref "Face/Fill",
      _overlay = ref("Face/Overlay", Sprite) },
    ui.box "Face" { inset = 0,
      ui.sprite "Fill" { sprite = "button", inset = 0, depth = 5 },
      ui.sprite "Overlay" { sprite = "button_light", inset = 0, depth = 6 },
      ui.box "Row" { size = { size[1] - 10, size[2] - 10 }, at = { 0, 2 }, HorizontalLayout { padding = 4 },
        extra or {},
        ui.sprite "Loading" { sprite = "spinner", size = { 18, 18 }, depth = 7, active = false },
        ui.sprite "NoConnection" { sprite = "sign_cross", size = { 14, 14 }, depth = 7, active = false },
        use "Prefabs/FreeStuff/TVIcon" { active = false },
        ui.label "Text" { style = "button", fontSize = font_size, text = "", size = { size[1] - 34, size[2] - 12 },
          maxLines = 1, depth = 7 },
      },
    },
  }
end

-- The references that every video cell gives its component, for a card built by the two functions above.
function freestuff.fields(extra)
  local fields = {
    _background = ref("Outline/Background", Sprite), _outline = ref("Outline", Sprite),
    _glow = ref("Icon/Glow", Sprite), _icon = ref("Icon/Picture", Sprite),
    _title = ref("Title", Label), _description = ref("Description", Label),
    _buttonLabel = ref("Button/Face/Row/Text", Label), _buttonLayout = ref("Button/Face/Row", HorizontalLayout),
    _tvIcon = ref "Button/Face/Row/TV", _loadingSpinner = ref "Button/Face/Row/Loading",
    _noConnection = ref "Button/Face/Row/NoConnection", _buttonOverlay = ref("Button", UIButtonOverlayOff),
    _tvAnimator = ref("Button/Face/Row/TV", StateAnimator),
  }
  return tables.merged(fields, extra)
end

return freestuff
