-- A brag post went out.
return banners.banner "UISlideInBrag" { icon = "star",
  UISlideInBrag { _text = ref("Line1", Label) },
}
