return TestPaint { color = { 1, 0, 0 } }
