-- Heard hundreds of times a run, mostly at one pitch: a soft two-note ding with no noise in it, short enough that a
-- row of coins rings as a run of notes and not as a wash.
return sound.effect { peak = 0.6, reverb = { time = 0.35, mix = 0.1 },
  sound.run(sound.bell, "G5 D6", 0.045, { length = 0.26, attack = 0.002 }),
}
