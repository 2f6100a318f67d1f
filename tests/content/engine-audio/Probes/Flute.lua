-- Four beats of half a second. The last note rings on over the seam.
return music.loop { tempo = 120,
  music.track { "flute", step = 1, legato = 1, reverb = 0, pan = -1, ". A4 . E5" },
}
