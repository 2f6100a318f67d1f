-- A letter of the daily word collected.
return banners.banner "UISlideInLetters" { icon = "slidein_letter",
  UISlideInLettersHelper {},
  LocalizationTitleHelper { _title = ref("Line1", Label), _titleStringId = "DAILY_CHALLENGE_WORD_HUNT" },
}
