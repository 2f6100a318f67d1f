-- A brag post went out.
return banners.banner "UISlideInBrag" { icon = "slidein_brag",
  UISlideInBrag { _text = ref("Line1", Label) },
}
