-- A character's whole name found.
return banners.banner "UISlideInCharacterEventReward" { icon = "star",
  UISlideInCharacterEventRewardHelper { _label = ref("Line1", Label) },
}
