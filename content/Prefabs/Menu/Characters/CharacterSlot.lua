-- One place in the character screen's row. The model comes under it; the overlay's head part follows the model's head
-- with the bubbles, and its feet part carries the owned or selected tick. Until the model is in, a spinner shows.
local BUBBLE = 22

local function bubble(name, sprite, color, extra)
  return ui.sprite(name) { sprite = "breadcrumb_sticker", color = color, size = { BUBBLE, BUBBLE }, depth = 6,
    active = false,
    ui.sprite "Icon" { sprite = sprite, size = { 14, 14 }, depth = 7 },
    extra,
  }
end

return ui.box "CharacterSlot" { size = { 64, 120 }, layer = "2DGUI",
  CharacterScrollListSlot { ui = ref("Overlay", ScrollListCharacterUI) },
  ui.box "Overlay" { size = { 64, 120 },
    ScrollListCharacterUI {
      _headTrack = ref("Overlay/Head", Transform), _feetTrack = ref("Overlay/Feet", Transform),
      _newBubble = ref("Overlay/Head/New", Sprite), _limitedBubble = ref("Overlay/Head/Limited", Sprite),
      _limitedIcon = ref("Overlay/Head/Limited/Icon", Sprite), _giftBubble = ref("Overlay/Head/Gift", Sprite),
      _eventBubble = ref("Overlay/Head/Event", Sprite),
      _ownedSprite = ref("Overlay/Feet/Owned", Sprite), _selectedSprite = ref("Overlay/Feet/Selected", Sprite),
      _loadingUIContainer = ref "Overlay/Loading",
    },
    ui.box "Head" { size = { BUBBLE, BUBBLE }, at = { 0, 40 },
      bubble("New", "sign_star", palette.coral),
      bubble("Limited", "icon_calendar", palette.lime),
      bubble("Gift", "gift", palette.orange),
      bubble("Event", "exclamation", palette.orange),
    },
    ui.box "Feet" { size = { 18, 18 }, at = { 20, -40 },
      ui.sprite "Owned" { sprite = "ic_check", color = palette.smurf, size = { 16, 16 }, depth = 6, active = false },
      ui.sprite "Selected" { sprite = "icon_character_selected", size = { 18, 18 }, depth = 6, active = false },
    },
    ui.sprite "Loading" { sprite = "spinner", color = palette.smurf, size = { 24, 24 }, depth = 5 },
  },
}
