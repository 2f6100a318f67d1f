-- The state of cloud saving: a cloud with a tick or a cross, or a sign of trouble.
return banners.banner "UISlideInCloudSave" { lines = { "TopLine", "BottomLine" },
  icons = {
    ui.sprite "Icon" { sprite = "ic_cloud", size = { 36, 36 }, depth = 5 },
    ui.sprite "Accent" { sprite = "ic_check", size = { 18, 18 }, at = { 12, -10 }, depth = 6 },
  },
  UISlideInCloudSave { _topLine = ref("TopLine", Label), _bottomLine = ref("BottomLine", Label),
    _icon = ref("Icon", Sprite), _accentIcon = ref("Accent", Sprite) },
}
