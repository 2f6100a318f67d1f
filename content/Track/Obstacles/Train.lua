return track.car { name = "Train" }
