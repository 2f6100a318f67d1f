return track.ramp { name = "TrainRamp" }
