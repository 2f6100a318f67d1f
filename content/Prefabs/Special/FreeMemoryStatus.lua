-- The free-memory reading that the debug popup can switch on, near the top left corner of the popup layer, above
-- the frame-rate counter; the layer's origin is the middle of the screen.
return ui.label "FreeMemoryStatus" { style = "light", fontSize = 12, text = "0 MB Free", at = { -110, 238 },
  depth = 90,
  FreeMemoryStatus { UpdateInterval = 0.5 },
}
