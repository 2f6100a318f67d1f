return track.barrier_piece "standard"
