-- A round button for one of a board's looks, with its icon, a circle for whether it is owned or ridden, a lock and a
-- gift or new bubble.
return ui.box "ThemeButton" { size = { 36, 36 }, touch = true, layer = "2DGUI",
  HoverboardThemeButton {
    _background = ref("Disc", Sprite), _icon = ref("Disc/Icon", Sprite), giftBuble = ref "Gift", newBuble = ref "New",
    selectedCircle = ref "Selected", ownedCircle = ref "Owned", _lockIcon = ref "Lock",
  },
  Button { onClick = { call(ref(".", HoverboardThemeButton), "ButtonPressed") } },
  ui.sprite "Disc" { sprite = "disc", size = { 34, 34 }, depth = 4,
    ui.sprite "Icon" { sprite = "icon_board", size = { 20, 20 }, depth = 5 },
  },
  ui.sprite "Selected" { sprite = "ic_check", color = palette.lime, size = { 14, 14 }, pin = "BottomRight",
    at = { 2, -2 }, depth = 6, active = false },
  ui.sprite "Owned" { sprite = "ic_check", color = palette.smurf, size = { 14, 14 }, pin = "BottomRight",
    at = { 2, -2 }, depth = 6, active = false },
  ui.sprite "Lock" { sprite = "icon_lock", size = { 14, 14 }, pin = "BottomRight", at = { 2, -2 }, depth = 6,
    active = false },
  ui.sprite "Gift" { sprite = "gift", size = { 14, 14 }, pin = "TopRight", at = { 3, 3 }, depth = 6, active = false },
  ui.sprite "New" { sprite = "sign_star", size = { 14, 14 }, pin = "TopRight", at = { 3, 3 }, depth = 6,
    active = false },
}
