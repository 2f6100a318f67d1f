return track.car { name = "TrainPurple", livery = "purple" }
