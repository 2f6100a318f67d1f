return track.basic_piece "BushMix"
