-- The same square wave plain, through a low-pass, and dying away.
return sound.effect {
  { wave = "Square", pitch = 500, length = 0.3 },
  { wave = "Square", pitch = 500, length = 0.3, at = 0.3, lowPass = 500 },
  { wave = "Square", pitch = 500, length = 0.6, at = 0.6, attack = 0, decay = 0.6 },
}
