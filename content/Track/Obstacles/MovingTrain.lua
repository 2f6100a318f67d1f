return track.moving_train { name = "MovingTrain", lane = MID, cars = 3 }
