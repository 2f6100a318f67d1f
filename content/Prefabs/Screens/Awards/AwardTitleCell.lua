-- The list's title, on a frame as wide as the list.
return ui.box "AwardTitleCell" { size = { 300, 40 }, layer = "2DGUI", touch = true,
  ListTitleComponentHelper { label = ref("Label", Label), _frameWidget = ref("Frame", Widget) },
  ui.box "Frame" { inset = 0,
    ui.label "Label" { style = "heading", fontSize = 22, text = "Awards", inset = { 8, 4, 8, 4 }, maxLines = 1,
      depth = 2 } },
}
