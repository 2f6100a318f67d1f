-- The title of a rank in the tournament list: the medal's name, and the rank's best score, on a band in its colours.
return ui.box "TopRunRankHeader" { size = { 280, 32 }, layer = "2DGUI", touch = true,
  RankHeader { _title = ref("Title", Label), _best = ref("Best", Label), _rankMedal = ref("RankMedal", Label),
    _background = ref("Band", Sprite), _backgroundCorners = ref("Corners", Sprite) },
  ui.rounded "Band" { radius = 10, color = palette.ocean, inset = { 0, 2, 0, 2 }, depth = 1 },
  -- Under the band, which hides it: drawn over the band, its edge left a line across the band's upper third.
  ui.rounded "Corners" { radius = 4, color = palette.ocean, inset = { 6, 2, 6, 14 }, depth = 0 },
  ui.label "Title" { style = "heading", fontSize = 16, effect = "Shadow", text = "Diamond", size = { 140, 22 },
    pin = "Left", at = { 12, 0 }, alignment = "Left", maxLines = 1, depth = 2 },
  ui.label "RankMedal" { style = "heading", fontSize = 14, text = "", size = { 60, 20 }, pin = "Left", at = { 12, 0 },
    maxLines = 1, depth = 2, active = false },
  ui.label "Best" { style = "text", fontSize = 13, text = "", size = { 120, 20 }, pin = "Right", at = { -12, 0 },
    alignment = "Right", maxLines = 1, depth = 2 },
}
