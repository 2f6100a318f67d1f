return track.coin_piece()
