return track.barrier_piece "roll"
