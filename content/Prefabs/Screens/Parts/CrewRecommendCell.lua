-- The helper crew's last row for a player logged in to the social network: a button that tells friends of the game.
return ui.box "CrewRecommendCell" { size = { 256, 52 }, layer = "2DGUI", touch = true,
  ui.button "Recommend" { look = "secondary", size = { 200, 40 }, depth = 2,
    FacebookInviteButton { _recommendLabel = ref("Recommend/Face/Label", Label) },
    edit "Face" {
      ui.label "Label" { style = "button", fontSize = 17, text = "Tell a friend", size = { 176, 24 }, maxLines = 1 },
    },
  },
}
