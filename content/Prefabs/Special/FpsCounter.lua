-- The frame-rate counter that the debug popup's button lays over the interface: the rate, and under it the rate of the
-- slowest frame, in the top left corner, clear of the top bar. It is stretched over its anchor when it is made.
return ui.box "FpsCounter" { size = { 320, 480 },
  Panel { depth = 90 },
  ui.label "Rate" { style = "light", text = "0.0 FPS", pin = "TopLeft", at = { 8, -64 },
    FPSCounter { OptionalMinFPSLabel = ref("Slowest", Label) },
  },
  ui.label "Slowest" { style = "light", text = "0.0 MIN", pin = "TopLeft", at = { 8, -84 } },
}
