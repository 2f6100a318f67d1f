-- How a conflict between the cloud's copy and this device's was resolved.
return banners.banner "UISlideInCloudSaveMessage" { lines = { "TopLine", "BottomLine" },
  icons = {
    ui.sprite "Icon" { sprite = "ic_cloud", size = { 36, 36 }, depth = 5 },
    ui.sprite "Accent" { sprite = "ic_check", size = { 18, 18 }, at = { 12, -10 }, depth = 6 },
  },
  UISlideInCloudSaveMessage { _topLine = ref("TopLine", Label), _bottomLine = ref("BottomLine", Label),
    _icon = ref("Icon", Sprite), _accentIcon = ref("Accent", Sprite) },
}
