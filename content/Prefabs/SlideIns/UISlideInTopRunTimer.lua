-- The tournament is about to end.
return banners.banner "UISlideInTopRunTimer" { icon = "icon_gold_medal", lines = { "Title", "Timer" },
  UISlideInTopRunTimer { _topRunLabel = ref("Title", Label), _timerLabel = ref("Timer", Label) },
}
