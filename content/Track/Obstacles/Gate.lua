return track.gate_piece()
