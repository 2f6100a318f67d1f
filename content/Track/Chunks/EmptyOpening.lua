-- The first seconds of a run, while the runner is still stumbling: open track, and a line of coins down the middle
-- that draws the eye to what comes.
return track.chunk("EmptyOpening", { blocks = 6 }, {
  track.coins { lane = MID, z = 300, count = 16 },
})
