-- An empty place in the board strip's grid, which the strip snaps to.
return ui.box "BoardCell" { size = { 72, 100 }, layer = "2DGUI", OverlayIndex {} }
