return track.blocker_piece()
