return track.pillar_piece()
