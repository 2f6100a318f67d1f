-- A row of the conflict popups: a figure's icon and text, a mark when that copy is ahead in it, and a stripe behind
-- every other row. The code widens the row to its column and sets how far in the icon starts.
local ROW = { 120, 28 }
local ICON = 22

return ui.box "CloudSaveProgressCell" { size = ROW, layer = "2DGUI",
  CloudSaveProgressCell { _background = ref("Background", Sprite), _icon = ref("Content/IconFrame/Icon", Sprite),
    _improvementIcon = ref("Content/Improvement", Sprite), _label = ref("Content/Label", Label),
    _contentLayout = ref("Content", HorizontalLayout), _iconFitter = ref("Content/IconFrame", FitSpriteToWidget) },
  ui.rounded "Background" { radius = 6, color = palette.boston, inset = 0 },
  ui.box "Content" { size = { 1, ROW[2] }, pin = "Left", at = { 3, 0 }, pivot = "Left",
    HorizontalLayout { alignment = "Left", padding = 4 },
    ui.box "IconFrame" { size = { ICON, ICON },
      FitSpriteToWidget { _spriteToFit = ref("Icon", Sprite), _widgetContainer = ref("IconFrame", Widget) },
      ui.sprite "Icon" { sprite = "ic_saved", size = { ICON, ICON } },
    },
    ui.label "Label" { style = "number", fontSize = 13, text = "1 day ago", maxLines = 1 },
    ui.sprite "Improvement" { sprite = "sign_up", color = palette.grape, size = { 12, 12 } },
  },
}
