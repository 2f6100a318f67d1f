return sound.effect { sound.bell { length = 0.3 } }
