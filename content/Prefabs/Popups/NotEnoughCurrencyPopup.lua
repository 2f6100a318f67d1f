-- What a purchase lacks: the coins or the keys as a picture, how many are missing, and under it either an offer of
-- free coins for a video or an OK with a note to visit the store. Everything below the title is one column that the
-- popup lines up after it has built its changing part.
local column = ui.box "Content" { size = { 250, 1 }, pin = "Top", pivot = "Top", at = { 0, -44 },
  -- The body grows to hold the column, 44 above it and 8 below, as much as the notice leaves under its note.
  VerticalLayout { alignment = "Down", padding = 6, autosizeWidget = true, targetWidget = ref("BGFill", Widget),
    adjustWidgetPosition = false, autosizeWidgetMargin = 52, autosizeWidgetMinWidth = 250 },
  ui.box "Art" { size = { 72, 72 },
    ui.sprite "CoinsArt" { sprite = "coin_pile_large", size = { 72, 72 } },
    ui.sprite "KeysArt" { sprite = "revive_keys_large", size = { 72, 72 }, active = false },
  },
  ui.label "Description" { style = "text", text = "Coins still needed: 0", size = { 240, 22 }, maxLines = 1 },
  ui.box "Spacer" { size = { 10, 4 }, active = false },
  ui.box "DynamicContent" { size = { 250, 1 },
    VerticalLayout { alignment = "Down", padding = 6 },
  },
}

local popup = popups.popup "NotEnoughCurrencyPopup" { close = false, height = 250, layer = "2DGUI",
  NotEnoughCurrencyPopup { _popupPanel = ref("NotEnoughCurrencyPopup", Panel), _popupTitle = ref("Title", Label),
    _popupDescription = ref("Description", Label), _uiContentCoins = ref "CoinsArt", _uiContentKeys = ref "KeysArt",
    _contentVerticalLayout = ref("Content", VerticalLayout), _dynamicContentRoot = ref "DynamicContent",
    _dynamicContentVerticalLayout = ref("DynamicContent", VerticalLayout),
    _smallContainerLayoutPrefab = "Prefabs/Popups/Parts/SmallContainerGrid",
    _purchaseContainerPrefab = "Prefabs/Store/StoreCellSmall", _okButtonPrefab = "Prefabs/Popups/Parts/OkButton",
    _buyMoreInStoreLabelPrefab = "Prefabs/Popups/Parts/BuyMoreInStoreLabel",
    _emptySpaceAboveDynamicContent = ref "Spacer", _bgOutline = ref("BGOutline", Sprite),
    _closeButton = ref("CloseButton", Sprite) },
  ui.label "Title" { style = "heading", text = "Not enough coins", size = { 210, 26 }, pin = "Top", at = { 0, -16 },
    maxLines = 1 },
  column,
  popups.cross("CloseButton", call(ref("NotEnoughCurrencyPopup", NotEnoughCurrencyPopup), "OnCancelClicked")),
}

-- A tap beside the body closes it as any close does, which counts as a cancel.
return popup {
  edit "Background" { Button { onClick = { call(ref("NotEnoughCurrencyPopup", UIPopup), "ClosePopup") } } },
}
