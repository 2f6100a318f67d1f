-- The phone's own message box, so it is plain and does not look like the game. It stands far from everything else,
-- where only its own camera sees it.
local WIDTH, MARGIN, BUTTON_HEIGHT = 270, 18, 40

local function button(slot)
  local fill = ui.rounded "Fill" { radius = 8, color = palette.mix(palette.white, palette.slate, 0.2), inset = 3 }
  return ui.box("Button" .. slot) { size = { WIDTH - 2 * MARGIN, BUTTON_HEIGHT }, touch = true,
    pin = "Bottom", at = { 0, MARGIN + slot * BUTTON_HEIGHT },
    Button { face = fill, body = fill, onClick = { call("MessageBox", "Press", slot) } },
    fill,
    ui.label "Label" { color = palette.ocean, markup = false, maxLines = 1, inset = 8 },
  }
end

local buttons = { button(0), button(1), button(2) }
local title = ui.label "Title" { fontSize = 19, markup = false, size = { WIDTH - 2 * MARGIN, 26 }, pin = "TopLeft",
  at = { MARGIN, -MARGIN } }
local message = ui.label "Message" { color = palette.storm, markup = false, overflow = "ResizeHeight", maxLines = 14,
  size = { WIDTH - 2 * MARGIN, 20 }, pin = "TopLeft", at = { MARGIN, -MARGIN - 34 } }
local frame = ui.rounded "Frame" { radius = 10, color = palette.white, size = { WIDTH, 200 }, title, message, buttons }

return ui.root "MessageBox" { at = { 0, -100, 0 }, camera = { depth = 1000 },
  MessageBox { _frame = frame, _title = title, _message = message, _buttons = buttons, _bareHeight = 2 * MARGIN + 46 },
  ui.sprite "Dim" { sprite = "solid", color = palette.fade(palette.blueBlack, 0.6), inset = -2, touch = true },
  frame,
}
