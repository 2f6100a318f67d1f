local lamp = object "Lamp" { active = false, layer = "Default" }
return object {
  tag = "Gate", layer = "Scenery", turn = { 0, 90, 0 }, scale = 2,
  TestGate {
    bar = ref "Bar",
    lamp = lamp,
    paint = "Paints/Red",
    ownPaint = TestPaint { color = "#00FF0080", under = TestPaint { color = { 0, 0, 1 } } },
    twin = "Gates/Twin",
    twinHinge = "Gates/Twin#Right/Bar",
    swing = "Outward",
    prices = { Inward = 3 },
    onPassed = { call("Left", "Turn", 35), call("Right", "Follow", ref "Lamp"), call("Bar", "Follow") },
  },
  gates.post("Left", -4),
  gates.post("Right", 4) { object "Bar" { TestHinge {}, lamp } },
}
