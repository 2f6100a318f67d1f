-- A period of the weekly hunt won.
return banners.banner "UISlideInItemHunt" { icon = "slidein_mysterybox",
  UISlideInItemHunt { _textLabel = ref("Line1", Label) },
}
