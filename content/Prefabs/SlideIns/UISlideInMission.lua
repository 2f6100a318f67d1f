-- A mission done: its text, and a line that says so.
return banners.banner "UISlideInMission" { icon = "sign_check", lines = { "Line1", "Line2" },
  UISlideInMissionHelper { _line1 = ref("Line1", Label), _line2 = ref("Line2", Label) },
}
