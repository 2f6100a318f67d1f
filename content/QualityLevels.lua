-- The levels of picture quality, by the names that the game asks for. The game starts at the first; a demo video is
-- recorded at the second, which the demo switch selects.
return QualityLevels {
  levels = {
    { name = "Good", antiAliasing = 4 },
    { name = "Demo Video Mode", antiAliasing = 4 },
  },
}
