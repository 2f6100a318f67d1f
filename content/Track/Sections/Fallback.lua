-- What the route lays when no other section or chunk may come: a stretch of open track.
return track.section("Fallback", { mid = { "Track/Chunks/Empty" }, count = 1, between = 0 })
