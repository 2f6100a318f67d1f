-- A character's whole name found.
return banners.banner "UISlideInCharacterEventReward" { icon = "slidein_name_reward",
  UISlideInCharacterEventRewardHelper { _label = ref("Line1", Label) },
}
