-- A small store cell: a framed tile with an icon, what it gives over it and what it costs on a band at its foot. The
-- store sets its colours and texts.
local WIDTH, HEIGHT = 116, 126

return ui.box "StoreCellSmall" { size = { WIDTH, HEIGHT }, touch = true,
  StoreContainerSmall { _frame = ref("Frame", Sprite), _fill = ref("Fill", Sprite), _icon = ref("Icon", Sprite),
    _valueLabel = ref("Value", Label), _priceLabel = ref("Price", Label), _adIcon = ref "AdIcon" },
  Button { body = ref "Tile", onClick = { call(ref(".", StoreContainerSmall), "OnClick") } },
  ui.box "Tile" { inset = 0,
    ui.rounded "Frame" { radius = 14, gradient = { palette.ocean, palette.peacock }, inset = 0 },
    ui.rounded "Fill" { radius = 11, gradient = { palette.boston, palette.smurf }, inset = { 4, 30, 4, 4 } },
    ui.sprite "Icon" { sprite = "coin_pack_4", size = { 48, 48 }, pin = "Top", at = { 0, -26 } },
    ui.label "Value" { style = "light", fontSize = 13, text = "Coins", size = { 104, 18 }, pin = "Top",
      at = { 0, -6 }, maxLines = 1 },
    ui.box "PriceBand" { size = { WIDTH - 8, 24 }, pin = "Bottom", at = { 0, 4 },
      ui.sprite "AdIcon" { sprite = "video_tv", size = { 20, 20 }, pin = "Left", at = { 6, 0 } },
      ui.label "Price" { style = "number", fontSize = 14, text = "Watch", size = { 76, 18 }, pin = "Right",
        at = { -4, 0 }, maxLines = 1 },
    },
  },
}
