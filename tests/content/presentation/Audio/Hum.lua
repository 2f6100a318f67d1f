return sound.drone(0.5, { { wave = "Sine", pitch = 220 } })
