-- The first seconds of a run, while the runner is still stumbling: open track, with nothing to trip over or collect
-- until it has found its feet.
return track.chunk("EmptyOpening", { blocks = 6 }, {})
