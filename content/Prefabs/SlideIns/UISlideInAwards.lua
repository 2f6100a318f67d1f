-- An award tier reached: the tier's can, with a star over a diamond one.
return banners.banner "UISlideInAwards" { icon = "icon_bronze_can",
  icons = { ui.sprite "Star" { sprite = "star", size = { 18, 18 }, at = { 14, 14 }, depth = 6, active = false } },
  UISlideInAwards { _icon = ref("Icon", Sprite), _textLine1 = ref("Line1", Label), _starObj = ref "Star" },
}
