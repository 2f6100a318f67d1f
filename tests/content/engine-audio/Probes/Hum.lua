-- Its pitch does not fit its length until it is rounded.
return sound.drone(0.5, { peak = 0.5, { pitch = 220.9 } })
