-- A tinted row under a rank that nobody has reached yet.
return ui.box "TopRunEmptyCell" { size = { 280, 40 }, layer = "2DGUI", touch = true,
  TopRunEmptyCell { background = ref("Background", Sprite) },
  ui.rounded "Background" { radius = 10, color = palette.pigeon, inset = { 0, 2, 0, 2 }, depth = 1 },
}
