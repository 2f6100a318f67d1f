-- What the action buttons under the character and board screens share: a price to buy with, and the price of a
-- locked outfit or theme with a line of why it is locked.
--
--     edit "Face" { selectbuttons.buy(), selectbuttons.locked_price "LockedTheme" }

local selectbuttons = {}

-- A centred row of what `children` lists, as tall as the button's text. The button aligns it when it changes it;
-- `aligns` has it align itself each frame instead, for a row whose texts change without that.
function selectbuttons.row(name, children, aligns)
  return ui.box(name) { size = { 10, 30 }, HorizontalLayout { padding = 4, mode = aligns and "OnLateUpdate" or nil },
    depth = 5, children }
end

-- "Buy": the price, with a coin or, shown instead by the code, a key.
function selectbuttons.buy()
  return ui.box "Buy" { inset = 0, active = false,
    selectbuttons.row("Row", {
      ui.label "Price" { style = "button", fontSize = 20, text = "0", maxLines = 1, depth = 6 },
      ui.sprite "Coin" { sprite = "coin", size = { 24, 24 }, depth = 6 },
      ui.sprite "Key" { sprite = "key", size = { 24, 24 }, depth = 6, active = false },
    }),
  }
end

-- A smaller price on top, coin or key, and the reason below it: "Top/Amount", "Top/Coin", "Top/Key",
-- "Bottom/Feedback".
function selectbuttons.locked_price(name)
  return ui.box(name) { inset = 0, active = false,
    ui.box "Top" { size = { 10, 22 }, at = { 0, 8 }, HorizontalLayout { padding = 4 }, depth = 5,
      ui.label "Amount" { style = "button", fontSize = 17, text = "0", maxLines = 1, depth = 6 },
      ui.sprite "Coin" { sprite = "coin", size = { 18, 18 }, depth = 6 },
      ui.sprite "Key" { sprite = "key", size = { 18, 18 }, depth = 6, active = false },
    },
    ui.box "Bottom" { size = { 10, 14 }, at = { 0, -11 }, HorizontalLayout { padding = 4 }, depth = 5,
      ui.label "Feedback" { style = "light", fontSize = 11, text = "", maxLines = 1, depth = 6 },
    },
  }
end

-- The row of looks under a shown board or character: a button for its own look ("Default"), the button that its
-- other looks copy ("Custom") and the marker on the look shown. `shifter` is the row's selector, whose references
-- name these three; `place` gives the row's pin and position.
function selectbuttons.looks(name, shifter, button, place)
  return ui.box(name) { size = { 140, 40 }, pin = place.pin, at = place.at,
    shifter,
    use(button) { name = "Default", at = { -44, 0 } },
    use(button) { name = "Custom", at = { 0, 0 } },
    ui.sprite "Marker" { sprite = "disc", color = palette.fade(palette.white, 0.6), size = { 44, 44 }, at = { -44, 0 },
      depth = 3 },
  }
end

return selectbuttons
