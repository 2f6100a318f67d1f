-- A gap between the blocks of a high-score leaderboard.
return ui.box "LeaderboardSpaceCell" { size = { 256, 12 }, layer = "2DGUI", touch = true }
