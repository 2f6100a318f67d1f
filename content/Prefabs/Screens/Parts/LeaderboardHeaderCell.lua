-- The title of a block of friends in a high-score leaderboard, on a band in the network's colour.
return ui.box "LeaderboardHeaderCell" { size = { 256, 30 }, layer = "2DGUI", touch = true,
  LeaderboardHeaderHelper { _label = ref("Title", Label), _background = ref("Band", Sprite) },
  ui.rounded "Band" { radius = 10, color = palette.bulbasaur, inset = { 0, 2, 0, 2 }, depth = 1 },
  ui.label "Title" { style = "heading", fontSize = 16, text = "Friends", size = { 230, 22 }, maxLines = 1, depth = 2 },
}
