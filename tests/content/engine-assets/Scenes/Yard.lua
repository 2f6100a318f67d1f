return scene {
  object "First" { TestGate { bar = ref "Second/Right/Bar", paint = "Paints/Red" } },
  use "Gates/Gate" { name = "Second" },
}
