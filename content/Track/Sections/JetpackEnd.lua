-- Where a flight comes down: open track, long enough to land and find the lanes again.
return track.section("JetpackEnd", { mid = { "Track/Chunks/Empty" }, count = 2, between = 0 })
