return sound.effect { sound.scuff {}, sound.whoosh { at = 0.02 }, sound.boing { at = 0.02, length = 0.25, gain = 0.5 } }
