-- The title over a section of the store and the boosts: a coloured band on a shadow, which the screen colours.
return ui.box "SegmentDivider" { size = { 300, 28 }, touch = true,
  SegmentDivider { _headerLabel = ref("Band/Title", Label), _background = ref("Band", Sprite),
    _backgroundShadow = ref("Shadow", Sprite) },
  ui.rounded "Shadow" { radius = 8, size = { 300, 26 }, at = { 0, -2 }, depth = 1 },
  ui.rounded "Band" { radius = 8, size = { 300, 26 }, depth = 2,
    ui.label "Title" { style = "title", fontSize = 17, text = "", size = { 280, 22 }, maxLines = 1, effect = "Outline",
      depth = 3 },
  },
}
