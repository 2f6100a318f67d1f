return track.basic_piece "Bush"
