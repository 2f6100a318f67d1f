-- Something new is unlocked. It plays over the menu's music at 0.8 of the sound's volume: at a peak much above 0.5
-- the limiter pulls the whole mix down under it, and the music ducks before it has begun to fade.
return music.jingle { tempo = 132, peak = 0.5,
  music.track { "brass", step = 1 / 2, "F4 A4 C5 F5! - - - -" },
  music.track { "glockenspiel", step = 1 / 4, volume = 0.4, pan = 0.3, "F5 A5 C6 F6 A6 C7 F7 - - - - -" },
  music.track { "finger bass", step = 1, "F2 C2 F2 -" },
  music.drums { step = 1 / 4, snare = "x.x.xxxx", crash = "........x" },
}
