-- The board drops under the runner's feet: a slap of the deck, its wheels spinning up and a bright chime.
return sound.effect { peak = 0.75, echo = { delay = 0.09, mix = 0.25 },
  sound.wood { pitch = "G3", length = 0.2 },
  sound.thump { pitch = { 220, 90 }, length = 0.1, gain = 0.6 },
  sound.whoosh { bandPass = { 300, 2600 }, length = 0.35, at = 0.03, gain = { 0, 1.2, 2.5, 0 } },
  sound.run(sound.bell, "D5 A5 D6", 0.05, { at = 0.08, gain = 0.35 }),
}
