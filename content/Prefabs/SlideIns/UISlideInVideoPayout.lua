-- A prize won by a video: the line, the count and the prize's picture.
return banners.banner "UISlideInVideoPayout" { icon = "icon_coin_large", lines = { "Line1", "PrizeCount" },
  UISlideInVideoPayoutHelper { _line1 = ref("Line1", Label), _prizeCount = ref("PrizeCount", Label),
    _rewardSprite = ref("Icon", Sprite) },
}
