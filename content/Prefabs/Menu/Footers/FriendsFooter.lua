-- The footer of the friends' screens: back to the menu, collecting from friends, the high scores and the tournament.
-- Collecting is for players whom the age gate allows it.

return footers.bar "FriendsFooter" {
  UIFooterHandler {
    button0 = ref("Buttons/Menu", UIButtonOverlayOff), button1 = ref("Buttons/Crew", UIButtonOverlayOff),
    button2 = ref("Buttons/HighScores", UIButtonOverlayOff), button3 = ref("Buttons/TopRun", UIButtonOverlayOff),
  },
  FriendsFooter {
    _menuLabel = ref("Buttons/Menu/Face/Title", Label), _collectLabel = ref("Buttons/Crew/Face/Title", Label),
    _highScoreLabel = ref("Buttons/HighScores/Face/Title", Label),
    _tournamentLabel = ref("Buttons/TopRun/Face/Title", Label), _collectButton = ref "Buttons/Crew",
  },
  footers.button "Menu" { kind = "Footer_back", screen = "FrontScreen", icon = "icon_back_menu", title = "Menu",
    width = footers.FIRST_WIDTH },
  footers.button "Crew" { kind = "Footer_friends", screen = "FriendsUI", icon = "icon_bag", title = "Collect",
    report = "Collect" },
  footers.button "HighScores" { kind = "Footer_friends", screen = "LeaderboardUI", icon = "icon_list",
    title = "High Scores", report = "High scores" },
  footers.button "TopRun" { kind = "Footer_friends", screen = "TopRunUI", icon = "icon_cup", title = "Top Run",
    report = "Top Run" },
}
