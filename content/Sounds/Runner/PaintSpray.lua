-- The can's long spray: a soft hiss, heard over the menus' muffled music again and again.
return sound.effect { peak = 0.45,
  sound.hiss { highPass = 2000, lowPass = 7000, length = 0.45, gain = 1 },
  sound.click { at = 0, gain = 0.2 },
}
