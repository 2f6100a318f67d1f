-- Open track, nothing on it: where a run begins, where a flight lands, and what stands in when nothing else fits.
return track.chunk("Empty", { blocks = 2 }, {})
