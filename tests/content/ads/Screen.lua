-- An empty menu screen to show the video offers on.
return ui.root "Screen" { camera = { clears = "Color", backgroundColor = palette.smurf } }
