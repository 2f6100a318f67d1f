-- A challenge page's header: the titles at the left, a splat at the right with the multiplier on it (a bubble, or a
-- star on the missions page) with the page's 3D icon, and a slot under the titles for the page's own item.
local function splat(name, sprite, size, shown)
  return {
    ui.sprite(name .. "Shadow") { sprite = sprite, size = { size, size }, at = { 2, -3 }, depth = 2, active = shown },
    ui.sprite(name) { sprite = sprite, size = { size, size }, depth = 3, active = shown },
  }
end

return ui.box "PageTop" { size = { 300, 80 }, layer = "2DGUI",
  PageTop {
    _mainTitle = ref("Titles/Main", Label), _subtitle = ref("Titles/Sub", Label),
    _slotForItemLoad = ref("Slot", Widget),
    _bubbleSplat = ref("Splat/Bubble", Sprite), _bubbleSplatShadow = ref("Splat/BubbleShadow", Sprite),
    _starSplat = ref("Splat/Star", Sprite), _starSplatShadow = ref("Splat/StarShadow", Sprite),
    _multiplierText = ref("Splat/Multiplier", Label), _shadowAnimText = ref("Splat/MultiplierGlow", Label),
    _starBurstVFX = ref "Splat/Burst",
    _iconGuideWidget = ref("Splat/Icon", Widget), _iconAnchor = ref("Splat/Icon/Anchor", Transform),
    -- The label swells and settles; its glow flares and fades as it grows.
    _iconScaleEffectCurve = { keys = { { 0, 0, 0, 6 }, { 0.3, 1, 0, 0 }, { 1, 0, 0, 0 } } },
    _iconScaleEffectDuration = 0.5, _iconScaleEffectAmount = { 0.35, 0.35, 0.35 }, _iconScaleEffectDelay = 0,
    _shadowAlphaEffectCurve = { keys = { { 0, 0, 0, 4 }, { 0.25, 1, 0, 0 }, { 1, 0, 0, 0 } } },
    _shadowAlphaEffectDuration = 0.5, _shadowAlphaEffectAmount = 0.8, _shadowAlphaEffectDelay = 0,
    _shadowExpansionEffectCurve = { keys = { { 0, 0, 0, 2 }, { 1, 1, 0, 0 } } },
    _shadowExpansionEffectDuration = 0.5, _shadowExpansionEffectAmount = { 0.6, 0.6, 0.6 },
    _shadowExpansionEffectDelay = 0, _blinkEffectDuration = 0.05,
  },
  ui.box "Titles" { size = { 200, 60 }, pin = "Left", at = { 12, 6 },
    ui.label "Main" { style = "heading", fontSize = 24, text = "Missions", size = { 200, 28 }, pin = "TopLeft",
      alignment = "Left", maxLines = 1, depth = 3 },
    -- Each page colours this line its own way, some of them light on the pale page: the title's ink outlines it.
    ui.label "Sub" { style = "note", fontSize = 14, text = "Mission Set 1", size = { 200, 18 }, pin = "TopLeft",
      at = { 0, -30 }, alignment = "Left", maxLines = 1, effect = "Outline", effectColor = palette.midnight,
      effectDistance = { 1, 1 }, depth = 3 },
  },
  ui.box "Slot" { size = { 1, 1 }, pin = "BottomLeft", at = { 100, 12 } },
  ui.box "Splat" { size = { 70, 70 }, pin = "Right", at = { -8, 0 },
    splat("Bubble", "disc", 62, true),
    splat("Star", "star", 74, false),
    ui.label "MultiplierGlow" { style = "number", fontSize = 22, text = "", color = palette.glow, depth = 4,
      active = false },
    ui.label "Multiplier" { style = "number", fontSize = 22, text = "", depth = 5 },
    -- The page's 3D icon stands on the splat, drawn with the interface's own models.
    ui.box "Icon" { size = { 46, 46 }, object "Anchor" { layer = "3DCLIP", at = { 0, 0, -5 } } },
    ui.sprite "Burst" { sprite = "rays", color = palette.fade(palette.sun, 0.7), size = { 110, 110 }, depth = 1,
      active = false },
  },
}
