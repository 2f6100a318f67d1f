return track.car { name = "TrainYellow", livery = "yellow" }
