-- The crossing of the river, once the runner is well under way.
return track.section("RiverCrossing", {
  from = 3600,
  mid = { "Track/Chunks/RiverCrossing" },
  between = 3,
})
