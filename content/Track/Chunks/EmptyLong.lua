-- Twice the open track of `Empty`, for the first seconds of a run, while the runner is still stumbling.
return track.chunk("EmptyLong", { blocks = 4 }, {})
