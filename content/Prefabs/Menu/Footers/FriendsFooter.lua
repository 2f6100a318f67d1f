-- The footer of the friends' screens: back to the menu, collecting from friends, the high scores and the tournament.
-- Collecting is for players whom the age gate allows it.

return footers.bar "FriendsFooter" {
  footers.handler { "Menu", "Crew", "HighScores", "TopRun" },
  FriendsFooter {
    _menuLabel = footers.title "Menu", _collectLabel = footers.title "Crew",
    _highScoreLabel = footers.title "HighScores", _tournamentLabel = footers.title "TopRun",
    _collectButton = ref "Buttons/Crew",
  },
  footers.menu_button(),
  footers.button "Crew" { kind = "Footer_friends", screen = "FriendsUI", icon = "icon_bag", title = "Collect",
    report = "Collect" },
  footers.button "HighScores" { kind = "Footer_friends", screen = "LeaderboardUI", icon = "icon_list",
    title = "High Scores", report = "High scores" },
  footers.button "TopRun" { kind = "Footer_friends", screen = "TopRunUI", icon = "icon_cup", title = "Top Run",
    report = "Top Run" },
}
