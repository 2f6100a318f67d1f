-- The title row over the free-stuff screen's links, on a band that the screen colours.
return ui.box "SocialDivider" { size = { 300, 30 }, layer = "2DGUI",
  SegmentDivider {
    _headerLabel = ref("Title", Label), _background = ref("Band", Sprite), _backgroundShadow = ref("Shadow", Sprite),
  },
  ui.rounded "Shadow" { radius = 12, size = { 300, 28 }, at = { 0, -2 }, depth = 1 },
  ui.rounded "Band" { radius = 12, size = { 300, 28 }, depth = 2 },
  ui.label "Title" { style = "light", font = ui.TITLE_FONT, fontSize = 17, text = "", size = { 280, 22 }, maxLines = 1,
    depth = 3 },
}
