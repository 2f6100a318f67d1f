-- Greets a player who has been away a long time: the welcome-back reward, one card taken for a video, and under it
-- the bonus offer, one item twice side by side, four times over for a video or once for free. The column of boxes
-- sizes the body, so a popup with one box left shrinks around it and the code moves it to the middle.
local SCREEN = "WelcomeBackRewardPopup"
local ITEM = "Prefabs/Popups/Parts/WelcomeBackRewardItemButton"
local WIDTH = 300
local BOX_WIDTH = WIDTH - 20
-- The bonus plate takes more of the body's width than the box above, so that "or" has room between its two cards.
local BONUS_WIDTH = WIDTH - 10
local CARD_X = 80

local welcome_back = ui.box "WelcomeBack" { size = { BOX_WIDTH, 200 },
  WelcomeBackBox { _welcomeBackRewardItemButtonPrefab = ITEM, _welcomeBackBoxGo = ref "WelcomeBack",
    _welcomeBackTitleLabel = ref("WelcomeBack/Title", Label), _buttonParent = ref("WelcomeBack/Anchor", Transform),
    _welcomeBackRewardPopup = ref(SCREEN, WelcomeBackRewardPopup) },
  ui.label "Title" { style = "heading", fontSize = 24, text = "Welcome back!", size = { BOX_WIDTH - 60, 30 },
    maxLines = 1, pin = "Top", at = { 0, -8 } },
  ui.box "Anchor" { size = { 1, 1 }, at = { 0, -18 } },
}

local bonus = ui.box "Bonus" { size = { BONUS_WIDTH, 196 },
  BonusOfferBox { _welcomeBackRewardItemButtonPrefab = ITEM, _bonusOfferGo = ref "Bonus",
    _bonusOfferTitleLabel = ref("Bonus/Title", Label), _bonusOfferOrLabel = ref("Bonus/Or", Label),
    _buttonParents = { ref("Bonus/VideoAnchor", Transform), ref("Bonus/FreeAnchor", Transform) } },
  ui.rounded "Plate" { radius = 16, color = palette.fade(palette.peacock, 0.18), inset = 0 },
  ui.label "Title" { style = "heading", fontSize = 19, text = "Pick your bonus!", size = { BONUS_WIDTH - 40, 26 },
    maxLines = 1, pin = "Top", at = { 0, -6 } },
  ui.box "VideoAnchor" { size = { 1, 1 }, at = { -CARD_X, -14 } },
  -- Narrower than the room between the cards, so that a longer word shrinks and keeps clear of both.
  ui.label "Or" { style = "heading", fontSize = 17, text = "or", size = { 24, 20 }, maxLines = 1, at = { 0, -10 } },
  ui.box "FreeAnchor" { size = { 1, 1 }, at = { CARD_X, -14 } },
}

return popups.popup(SCREEN) { size = "Large", height = 420,
  on_close = call(ref(SCREEN, WelcomeBackRewardPopup), "OnCloseButtonClicked"),
  WelcomeBackRewardPopup { _content = ref("BGFill", Transform), _contentLayout = ref("Column", VerticalLayout),
    _welcomeBackBox = ref("Column/WelcomeBack", WelcomeBackBox), _bonusOfferBox = ref("Column/Bonus", BonusOfferBox),
    _bottomPadding = ref("Column/BottomPadding", Widget),
    _widgetsToUpdateOnSizeChange = { ref("BGOutline", Widget), ref("CloseButton", Widget) } },
  ui.box "Column" { size = { 1, 1 },
    VerticalLayout { alignment = "Center", padding = 6, autosizeWidget = true, targetWidget = ref("BGFill", Widget),
      autosizeWidgetMargin = 16 },
    welcome_back,
    bonus,
    ui.box "BottomPadding" { size = { 10, 2 } },
  },
}
