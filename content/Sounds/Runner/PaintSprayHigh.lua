-- A short burst of the can, brighter than the long spray but kept under the shrill top, since the menus play it
-- every few seconds.
return sound.effect { peak = 0.4,
  sound.hiss { highPass = 3000, lowPass = 8000, length = 0.3, gain = 1 },
}
