-- What the board strip draws over one board: a bubble on top and a tick below.
local function bubble(name, sprite, color)
  return ui.sprite(name) { sprite = "breadcrumb_sticker", color = color, size = { 22, 22 }, depth = 6, active = false,
    ui.sprite "Icon" { sprite = sprite, size = { 14, 14 }, depth = 7 },
  }
end

return object "BoardOverlay" { layer = "2DGUI",
  HoverboardOverlayHelper {
    _topOverlay = ref("Top", Transform), _newBubble = ref("Top/New", Sprite), _limitedBubble = ref("Top/Limited", Sprite),
    _limitedIcon = ref("Top/Limited/Icon", Sprite), _giftBubble = ref("Top/Gift", Sprite),
    _eventBubble = ref("Top/Event", Sprite),
    _bottomOverlay = ref("Bottom", Transform), _ownedSprite = ref("Bottom/Owned", Sprite),
    _selectedSprite = ref("Bottom/Selected", Sprite), _trialSprite = ref("Bottom/Trial", Sprite),
  },
  ui.box "Top" { size = { 22, 22 },
    bubble("New", "sign_star", palette.coral),
    bubble("Limited", "icon_calendar", palette.lime),
    bubble("Gift", "gift", palette.orange),
    bubble("Event", "exclamation", palette.orange),
  },
  ui.box "Bottom" { size = { 18, 18 },
    ui.sprite "Owned" { sprite = "ic_check", color = palette.smurf, size = { 16, 16 }, depth = 6, active = false },
    ui.sprite "Selected" { sprite = "icon_character_selected", size = { 18, 18 }, depth = 6, active = false },
    ui.sprite "Trial" { sprite = "sign_star", size = { 18, 18 }, depth = 6, active = false },
  },
}
