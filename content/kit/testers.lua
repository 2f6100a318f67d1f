-- The look of the debug testers and the support page: plain rows on the popup's body, with room for many.
--
--     testers.picker "Hours" { caption = "Hours left", options = { "1", "24" }, at = { 0, -120 } }
--
-- A picker's row is named as given and holds the caption and "Choice", a sunken button with the `SelectPopupButton`
-- and its "Value" label; `multi = true` lets it pick several. A popup shows or hides the whole row. It hangs from the
-- top of its parent at `at`, unless `pinned = false` leaves its place to a layout.

local testers = {}

testers.ROW = { 256, 30 }
testers.PITCH = 34

local take = ui.take

testers.picker = ui.builder(function(name, body)
  local caption, options = take(body, "caption", name), take(body, "options", {})
  local multi, at = take(body, "multi", false), take(body, "at", { 0, 0 })
  local pinned = take(body, "pinned", true)
  local width, height = testers.ROW[1], testers.ROW[2]
  return ui.box(name) { size = testers.ROW, pin = pinned and "Top" or nil, at = at,
    ui.label "Caption" { text = caption, size = { 96, height }, maxLines = 1, pin = "Left", fontSize = 13 },
    ui.well "Choice" { size = { width - 100, height - 2 }, pin = "Right", touch = true,
      SelectPopupButton { _options = options, value = options[1] or "", multiSelect = multi,
        _currentSelectedLabel = ref("Value", Label) },
      ui.label "Value" { text = options[1] or "", size = { width - 112, height - 6 }, maxLines = 1, fontSize = 13 },
    },
  }(body)
end)

-- A small button in a `look` of the kit that calls `on_click`.
testers.button = ui.builder(function(name, body)
  body.size = body.size or { 120, 34 }
  return ui.button(name)(body)
end)

-- A title at the top of a tester's body.
function testers.title(text)
  return ui.label "Title" { style = "heading", text = text, size = { 220, 28 }, maxLines = 1, pin = "Top",
    at = { 0, -18 } }
end

-- Where row `index` (from 1) stands below the title.
function testers.row_at(index)
  return { 0, -54 - (index - 1) * testers.PITCH }
end

-- A switch that a tap flips: "Off" and "On", of which its cell shows one. `on_click` is a `call`.
function testers.switch(name, on_click, body)
  body = body or {}
  body.size, body.touch = { 40, 26 }, true
  body[#body + 1] = Button { onClick = { on_click } }
  body[#body + 1] = ui.rounded "Off" { radius = 13, color = palette.slate, inset = 0,
    ui.rounded "Knob" { radius = 10, color = palette.white, size = { 20, 20 }, pin = "Left", at = { 3, 0 } } }
  body[#body + 1] = ui.rounded "On" { radius = 13, color = palette.grass, inset = 0, active = false,
    ui.rounded "Knob" { radius = 10, color = palette.white, size = { 20, 20 }, pin = "Right", at = { -3, 0 } } }
  return ui.box(name)(body)
end

-- A recycling list of `size` on a sunken bed, its rows drawn at `depth`, for the testers' long lists.
function testers.list(name, size, body)
  body.size = size
  -- The well takes touches, so that a drag between the rows or on their words scrolls them too.
  body.touch = true
  body[#body + 1] = ScrollGrip { pane = ref(name .. "/Rows", ScrollPane) }
  body[#body + 1] = object "Rows" { Panel { clips = true, clipSize = { size[1] - 4, size[2] - 6 }, depth = 22 },
    TUIScrollView { axes = "Vertical", staysIfContentFits = true },
    typed "TScrollView.ScrollView" { _arrangement = "Vertical" },
  }
  return ui.well(name)(body)
end

return testers
