-- The three lines of the first-time popups: a title over a smaller subtitle, three times, stacked down from the top.
local WIDTH = 150  -- Units: the character stands to the right of this.

local function line(index)
  return ui.box("Line" .. index) { size = { WIDTH, 44 },
    ui.label "Title" { style = "heading", fontSize = 20, text = "Title", size = { WIDTH, 24 }, maxLines = 1,
      alignment = "Left", pin = "Top", at = { 0, 0 } },
    ui.label "Subtitle" { text = "Subtitle", fontSize = 16, size = { WIDTH, 22 }, maxLines = 1, alignment = "Left",
      pin = "Top", at = { 0, -20 } },
  }
end

return object "TutorialMultiLines" {
  TutorialMultilineLabelsHelper { _label1Title = ref("Line1/Title", Label), _label1Subtitle = ref("Line1/Subtitle", Label),
    _label2Title = ref("Line2/Title", Label), _label2Subtitle = ref("Line2/Subtitle", Label),
    _label3Title = ref("Line3/Title", Label), _label3Subtitle = ref("Line3/Subtitle", Label),
    _verticalLayout = ref(".", VerticalLayout) },
  VerticalLayout { alignment = "Down", padding = 12, mode = "OnEnable" },
  line(1), line(2), line(3),
}
