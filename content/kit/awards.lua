-- The parts of the awards list's cells: an item icon on its disc, with its tick, glitter, glow and lock, and the
-- marker of one tier.
--
--     awards.item "Main" { size = { 44, 44 }, own_icon = true }      awards.marker "Bronze" { color = palette.sun }

local awards = {}

-- An award's item on its disc. The glitter's stars twinkle on the diamond tier; the glow pulses round a diamond item
-- ready to collect; the lock covers an item that waits for the social network. With `own_icon` the middle holds the
-- award's own picture, "Icon", and the item of the tier, a can, stands in front of its lower left as a badge.
awards.item = ui.builder(function(name, body)
  local side = body.size and body.size[1] or 40
  local icon = math.floor(side * 0.62)
  local mark = math.floor(side * 0.42)
  local own_icon = ui.take(body, "own_icon", false)
  body.size = body.size or { side, side }
  body[#body + 1] = AwardCollectibleHelper {
    _background = ref(name .. "/Disc", Sprite), _itemIconSprite = ref(name .. "/Item", Sprite),
    _completeIcon = ref(name .. "/Tick"), _glitterOverlay = ref(name .. "/Glitter"),
    _socialLockOverlay = ref(name .. "/Lock"), _glowElement = ref(name .. "/Glow"),
  }
  body[#body + 1] = ui.sprite "Glow" { sprite = "glint", color = palette.fade(palette.glow, 0.6), inset = -4, depth = 1,
    active = false }
  body[#body + 1] = ui.sprite "Disc" { sprite = "icon_award_bg", inset = 0, depth = 2 }
  if own_icon then
    local can = math.floor(side * 0.46)
    body[#body + 1] = ui.sprite "Icon" { sprite = "icon_award_own_x_characters", size = { icon, icon }, at = { 2, 1 },
      depth = 3 }
    body[#body + 1] = ui.sprite "Item" { sprite = "icon_bronze_can", size = { math.floor(can * 0.8), can },
      pin = "BottomLeft", at = { 1, 0 }, depth = 3 }
  else
    body[#body + 1] = ui.sprite "Item" { sprite = "icon_bronze_can", size = { icon, icon }, depth = 3 }
  end
  body[#body + 1] = ui.box "Glitter" { inset = 0, depth = 4, active = false, AwardStarHandler {} }
  body[#body + 1] = ui.sprite "Tick" { sprite = "sign_check", size = { mark, mark }, pin = "BottomRight",
    depth = 5, active = false }
  body[#body + 1] = ui.sprite "Lock" { sprite = "icon_lock", size = { mark, mark }, depth = 5,
    active = false }
  return ui.box(name)(body)
end)

-- The marker of one tier: a dull dot until the tier is done, a lit one once it is, and a ring round the next to do.
awards.marker = ui.builder(function(name, body)
  local color = ui.take(body, "color", palette.sun)
  body.size = body.size or { 14, 14 }
  body[#body + 1] = AwardTierHelper {
    inactiveElementsParent = ref(name .. "/Dull"), activeElement = ref(name .. "/Lit"),
    inactiveHighlightElement = ref(name .. "/Next"),
  }
  body[#body + 1] = ui.box "Dull" { inset = 0,
    ui.rounded "Dot" { radius = 6, color = palette.fade(palette.midnight, 0.25), inset = 1, depth = 2 } }
  body[#body + 1] = ui.rounded "Lit" { radius = 7, color = color, inset = 0, depth = 3, active = false }
  body[#body + 1] = ui.rounded "Next" { radius = 7, color = palette.fade(color, 0.55), inset = -1, depth = 1,
    active = false }
  return ui.box(name)(body)
end)

return awards
