-- Through the depot's gateway, past its shut gates, then a line of jumps.
return track.section("Crossing", {
  from = 3600,
  mid = { "Track/Chunks/Gates" },
  finish = { "Track/Chunks/JumpLine" },
})
