return track.car { name = "TrainBlue", livery = "blue" }
