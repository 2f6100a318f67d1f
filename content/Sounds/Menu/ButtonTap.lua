-- A button giving way under the finger: a short wooden tock with a click on top. It is heard on every tap in the menus,
-- so it is soft and dry, and has no pitch that a tune could clash with.
return sound.effect { peak = 0.5,
  sound.wood { pitch = "E5", length = 0.09 },
  sound.click { gain = 0.35 },
}
