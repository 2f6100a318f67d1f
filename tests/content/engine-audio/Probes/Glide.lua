-- Long enough to be kept compressed: a slow slide up two octaves, so that the pitch tells the place in it.
return sound.effect { peak = 0.5, { pitch = { 200, 800 }, length = 12, attack = 0.01, release = 0.01 } }
