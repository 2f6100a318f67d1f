return use "Gates/Gate" {
  name = "Twin",
  edit(TestGate { swing = "Inward", twin = "Gates/Gate", onPassed = {} }),
  edit "Right/Bar" { at = { 0, 7, 0 }, edit(TestHinge { angle = 99 }) },
  remove "Left",
}
