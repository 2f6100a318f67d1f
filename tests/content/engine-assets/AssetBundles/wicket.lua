return bundle(object { TestGate { paint = "Paints/Red", ownPaint = TestPaint {} } })
