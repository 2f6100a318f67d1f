-- A popup with one of everything in the interface kit.

local MODEL_LAYER = 9

local function quest(name, text, icon, done, goal, color)
  return ui.card(name) { size = { 226, 48 },
    ui.sprite "Icon" { sprite = icon, size = { 32, 32 }, pin = "Left", at = { 8, 1 } },
    ui.label "Text" { text = text, fontSize = 14, size = { 122, 16 }, pin = "TopLeft", at = { 46, -6 } },
    ui.progress "Progress" { value = done / goal, text = done .. "/" .. goal, color = color, size = { 116, 16 },
      pin = "BottomLeft", at = { 45, 8 } },
    done == goal and ui.check "Done" { on = true, pin = "Right", at = { -16, 2 } }
      or ui.button "Skip" { text = "SKIP", look = "tertiary", size = { 50, 34 }, pin = "Right", at = { -7, 2 } },
  }
end

local present = object "Present" { layer = MODEL_LAYER, at = { -76, 118, 0 }, turn = { -18, 32, -10 }, scale = 4.4,
  MeshRenderer {
    materials = { material.solid() },
    mesh = shapes.mesh {
      shapes.box { size = { 10, 8, 10 }, bevel = 1, at = { 0, -2, 0 }, color = palette.ruby },
      shapes.box { size = { 11.4, 3, 11.4 }, bevel = 1, at = { 0, 3, 0 }, color = palette.coral },
      shapes.box { size = { 2.6, 10.9, 11.8 }, bevel = 0.6, at = { 0, -0.7, 0 }, color = palette.sun },
      shapes.box { size = { 11.8, 10.9, 2.6 }, bevel = 0.6, at = { 0, -0.7, 0 }, color = palette.sun },
      shapes.sphere { radius = 1.6, scale = { 1.4, 1, 0.8 }, turn = { 0, 0, 35 }, at = { 2, 6.2, 0 }, mirror = "x",
        color = palette.sun },
    },
  },
}

return ui.root "Showcase" { camera = { clears = "Color", backgroundColor = palette.smurf },
  object "ModelCamera" {
    Camera { depth = 1, clears = "Depth", orthographic = true, orthographicSize = 1, nearPlane = -10, farPlane = 10,
      layerMask = layer_mask(MODEL_LAYER) },
  },
  ui.popup "Popup" { title = "DAILY QUESTS", size = { 288, 430 }, depth = 1,
    ui.well "Stage" { size = { 92, 92 }, at = { -75, 120 }, color = palette.white,
      gradient = { palette.amethyst, palette.bubblegum },
      ui.sprite "Rays" { sprite = "rays", color = palette.fade(palette.white, 0.8), inset = 0 },
    },
    present,
    ui.label "Heading" { style = "heading", text = "Grand prize", pivot = "Left", at = { -20, 154 } },
    ui.label "Story" { size = { 144, 70 }, pivot = "TopLeft", at = { -20, 141 }, fontSize = 14,
      text = "Finish " .. ui.tinted("three quests", palette.fox) .. " by midnight to open it. Søren and Žofie did! [u]"
        .. ui.tinted("[url=https://example.com/rules]Read the rules[/url]", palette.boston) .. "[/u]" },
    ui.list "Quests" { size = { 242, 186 }, at = { 0, -31 }, pitch = 52, depth = 2,
      quest("Coins", "Pick up 500 coins", "coin", 500, 500),
      quest("Roofs", "Run along 12 roofs", "star", 7, 12, palette.yolk),
      quest("Rolls", "Roll under 30 bars", "star", 6, 30, palette.yolk),
      quest("Spend", "Spend 2000 coins", "coin", 1450, 2000, palette.yolk),
      quest("Jumps", "Jump 40 times", "star", 0, 40, palette.yolk),
    },
    ui.button "Reroll" { text = "250", icon = "coin", look = "secondary", size = { 98, 46 },
      pin = "BottomLeft", at = { 23, 32 } },
    ui.button "Play" { text = "LET'S GO!", size = { 136, 46 }, pin = "BottomRight", at = { -23, 32 } },
  },
}
