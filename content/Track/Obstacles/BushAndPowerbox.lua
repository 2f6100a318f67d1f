return track.basic_piece "BushAndPowerbox"
