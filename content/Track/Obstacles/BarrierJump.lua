return track.barrier_piece "jump"
