-- The time left of a daily event, on a pill that grows with its text.
return ui.box "DailyTimer" { size = { 80, 22 }, layer = "2DGUI",
  TimerHelper { _background = ref("Background", Sprite), _timerTime = ref("Row/Time", Label),
    _timerLayout = ref("Row", HorizontalLayout) },
  ui.rounded "Background" { radius = 11, color = palette.lime, size = { 80, 22 }, depth = 3 },
  ui.box "Row" { size = { 1, 22 },
    HorizontalLayout { padding = 3, autosizeWidget = true, autosizeWidgetMargin = 16, autosizeWidgetMinWidth = 40,
      targetWidget = ref("Background", Sprite), alignment = "Right" },
    ui.label "Time" { style = "number", fontSize = 13, text = "23h 59m", depth = 4 },
  },
}
