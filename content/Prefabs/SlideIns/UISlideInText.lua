-- Any text.
return banners.banner "UISlideInText" { icon = "slidein_text",
  UISlideInText { _background = ref("Fill", Sprite), _line1 = ref("Line1", Label) },
}
