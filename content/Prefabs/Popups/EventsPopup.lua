-- The running event: its two title lines over a coloured splat, where the event's board, character or power-up
-- stands (drawn by the menus' camera) or its artwork shows; the time left; a description box, which for the jackpot
-- event holds the two jackpot amounts; and the button to the event's item. The popup sets the body's height, the
-- colours and which parts show by the event's type.
local WIDTH = popups.WIDTH_MEDIUM
local POPUP = ref("EventsPopup", ZTEventsPopup)
local SPLAT_Y = -36  -- the splat's middle, from the middle of the top part

local function amount(name, x)
  return ui.box(name) { size = { 110, 30 }, pin = "Bottom", at = { x, 8 },
    -- The popup stands the coin just right of the amount, which keeps to its right edge.
    ui.label "Amount" { style = "heading", fontSize = 18, effect = "None", color = palette.white, text = "0",
      size = { 84, 24 }, pin = "Right", at = { -24, 0 }, maxLines = 1, depth = 6 },
    ui.sprite "Coin" { sprite = "coin", size = { 20, 20 }, pivot = "Left", at = { 31, 0 }, depth = 6 },
  }
end

return popups.popup "EventsPopup" { height = 280,
  ZTEventsPopup {
    _stateSceneObjects = {
      { eventType = "SuperMysteryBox", sceneObject = ref "TopAlign/Art/SuperMysteryBox" },
      { eventType = "BiggerJackpot", sceneObject = ref "TopAlign/Art/Jackpot" },
      { eventType = "CharacterName", sceneObject = ref "TopAlign/Art/CharacterName" },
    },
    _bgFill = ref("BGFill", Sprite), _bgOutline = ref("BGOutline", Sprite), _closeButton = ref("CloseButton", Sprite),
    _topAlign = ref("TopAlign", Widget), _bottomAlign = ref("BottomAlign", Widget),
    _timerContainer = ref("TimerSlot", Widget),
    _eventTitleLine1 = ref("TopAlign/Title1", Label), _eventTitleLine2 = ref("TopAlign/Title2", Label),
    _messageTitleLabel = ref("Description/TwoLines/Line1", Label),
    _messageSecondTitleLabel = ref("Description/TwoLines/Line2", Label),
    _twoLinesDescription = ref "Description/TwoLines",
    _twoLinesLayout = ref("Description/TwoLines", VerticalLayout),
    _jackpotTopElements = ref "Description/JackpotTop", _jackpotBottomElements = ref "Description/JackpotBottom",
    _jackpotTopElementsNormal = ref "Description/JackpotTop/Stars",
    _jackpotTopElementsHearts = ref "Description/JackpotTop/Hearts",
    _jackpotsDescriptionLabel = ref("Description/JackpotTop/Label", Label),
    _MBJackpotLabel = ref("Description/JackpotBottom/Box/Amount", Label),
    _SMBJackpotLabel = ref("Description/JackpotBottom/SuperBox/Amount", Label),
    _coinLeft = ref("Description/JackpotBottom/Box/Coin", Sprite),
    _coinRight = ref("Description/JackpotBottom/SuperBox/Coin", Sprite),
    _goToItemButton = ref "BottomAlign/GoToItem", _checkItOutLabel = ref("BottomAlign/GoToItem/Face/Label", Label),
    _bottomDescriptionBoxSprite = ref("Description", Sprite), _topSplatSprite = ref("TopAlign/Splat", Sprite),
    _glowEffectSprite = ref("TopAlign/Glow", Sprite),
    _listBgStripes = { ref("TopAlign/Stripes", Sprite), ref("TopAlign/StripesBack", Sprite) },
    _mysteryPowerupPrefab = "Prefabs/Popups/Parts/EventMysteryPowerup",
    _timerPrefab = "Prefabs/Challenges/DailyTimer",
  },
  ui.box "TopAlign" { size = { WIDTH, 120 }, pin = "Top", at = { 0, 0 },
    -- The two lines keep close to the top, so that a character's head or raised hands stay under the second.
    ui.label "Title1" { style = "heading", fontSize = 22, effect = "None", text = "", size = { WIDTH - 70, 26 },
      pin = "Top", at = { 0, -3 }, maxLines = 1, depth = 6 },
    ui.label "Title2" { style = "heading", fontSize = 18, effect = "None", text = "", size = { WIDTH - 70, 20 },
      pin = "Top", at = { 0, -26 }, maxLines = 1, depth = 6 },
    -- A character stands on the splat from its head, or its raised hands, about 48 over the splat's middle down to its
    -- feet about 35 under it: low enough that it stays clear of the second title line, and the popup lowers the
    -- description box under an item's feet.
    ui.sprite "StripesBack" { sprite = "rays", size = { 240, 240 }, at = { 0, SPLAT_Y }, scale = 0.55, depth = 1 },
    ui.sprite "Stripes" { sprite = "rays", size = { 150, 150 }, at = { 0, SPLAT_Y }, depth = 2 },
    ui.sprite "Glow" { sprite = "glow", size = { 130, 130 }, at = { 0, SPLAT_Y }, depth = 3 },
    -- The models of the board, character and power-up stand on this point; the disc is as high as a character
    -- stands, so that no head sticks out of the picture.
    ui.sprite "Splat" { sprite = "disc", size = { 96, 96 }, at = { 0, SPLAT_Y }, depth = 4 },
    ui.box "Art" { size = { 80, 80 }, at = { 0, SPLAT_Y }, depth = 5,
      ui.sprite "SuperMysteryBox" { sprite = "mission_reward_box", size = { 64, 64 }, depth = 5, active = false },
      ui.sprite "Jackpot" { sprite = "coin_pile_large", size = { 70, 56 }, depth = 5, active = false },
      ui.sprite "CharacterName" { sprite = "slidein_name_letter", size = { 64, 64 }, depth = 5, active = false },
    },
  },
  -- The countdown keeps its right edge here and grows to the left.
  ui.box "TimerSlot" { size = { 1, 1 }, pin = "Top", at = { 120, -98 } },
  -- The popup sets the box's height and its place by the event's type: lower under a character.
  ui.rounded "Description" { radius = 12, size = { WIDTH - 40, 80 }, pin = "Top", at = { 0, -124 }, depth = 4,
    ui.box "TwoLines" { size = { WIDTH - 60, 64 }, VerticalLayout { padding = 2, alignment = "Center" }, depth = 5,
      ui.label "Line1" { style = "heading", fontSize = 15, effect = "None", color = palette.white, text = "",
        size = { WIDTH - 60, 22 }, maxLines = 1, depth = 6 },
      -- As high as its one or two lines, so that a short one hangs right under the first line; two are of about one
      -- length, with no word left alone under a full line.
      ui.label "Line2" { style = "text", fontSize = 13, color = palette.white, text = "", size = { WIDTH - 60, 34 },
        overflow = "ResizeHeight", maxLines = 2, balanced = true, depth = 6 },
    },
    ui.box "JackpotTop" { size = { WIDTH - 60, 50 }, pin = "Top", at = { 0, -4 }, depth = 5, active = false,
      ui.label "Label" { style = "heading", fontSize = 15, effect = "None", color = palette.white, text = "",
        size = { WIDTH - 100, 40 }, maxLines = 2, depth = 6 },
      ui.box "Stars" { size = { WIDTH - 60, 20 }, depth = 6,
        ui.sprite "Left" { sprite = "star", size = { 16, 16 }, pin = "Left", at = { 0, 0 }, depth = 6 },
        ui.sprite "Right" { sprite = "star", size = { 16, 16 }, pin = "Right", at = { 0, 0 }, depth = 6 },
      },
      ui.box "Hearts" { size = { WIDTH - 60, 20 }, depth = 6, active = false,
        ui.sprite "Left" { sprite = "disc", color = palette.bubblegum, size = { 14, 14 }, pin = "Left", at = { 0, 0 }, depth = 6 },
        ui.sprite "Right" { sprite = "disc", color = palette.bubblegum, size = { 14, 14 }, pin = "Right",
          at = { 0, 0 }, depth = 6 },
      },
    },
    ui.box "JackpotBottom" { size = { WIDTH - 40, 44 }, pin = "Bottom", at = { 0, 0 }, depth = 5, active = false,
      amount("Box", -56),
      amount("SuperBox", 56),
    },
  },
  ui.box "BottomAlign" { size = { WIDTH, 70 }, pin = "Bottom", at = { 0, 0 },
    ui.button "GoToItem" { look = "primary", text = "Take a look", size = { 170, 46 }, pin = "Bottom", at = { 0, 14 },
      on_click = call(POPUP, "GoToEventItem") },
  },
}
