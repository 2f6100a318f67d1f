-- How a log-in to the social network went: a tick for online, a cross for offline.
return banners.banner "UISlideInFacebook" {
  icons = {
    ui.sprite "Online" { sprite = "ic_check", size = { 32, 32 }, depth = 5 },
    ui.sprite "Offline" { sprite = "ic_x_red", size = { 32, 32 }, depth = 5, active = false },
  },
  UISlideInFacebook { _statusLabel = ref("Line1", Label), _onlineIcon = ref "Online", _offlineIcon = ref "Offline" },
}
