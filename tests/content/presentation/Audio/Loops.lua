-- The music and loops with volumes that tell the menu, the run and the loops apart.
return object "Loops" {
  AudioStateLoop {
    musicPlayer = ref("Music", SoundSource),
    menuMusicVolume = 0.2, ingameMusicVolume = 0.5,
    jetpackLoop = "Audio/Hum", jetpackVolume = 0.45,
    magnetLoop = "Audio/Hum", magnetVolume = 0.35,
    reviveSound = "Audio/Ding", unlockSound = "Audio/Ding",
  },
  object "Music" { SoundSource { loops = true, lowPass = 1000 } },
}
