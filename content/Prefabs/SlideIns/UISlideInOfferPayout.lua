-- Coins paid by the offer wall or a social reward.
return banners.banner "UISlideInOfferPayout" { icon = "icon_coin_large", lines = { "Line1", "Price" },
  UISlideInOfferPayoutHelper { _line1 = ref("Line1", Label), _price = ref("Price", Label), _icon = ref("Icon", Sprite) },
}
