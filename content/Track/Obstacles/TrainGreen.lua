return track.car { name = "TrainGreen", livery = "green" }
