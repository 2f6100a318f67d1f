-- An empty menu screen to show interface parts on.
return ui.root "Screen" { camera = { clears = "Color", backgroundColor = palette.smurf } }
