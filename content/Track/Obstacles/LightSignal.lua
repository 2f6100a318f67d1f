return track.basic_piece "LightSignal"
