return native.font { file = "opentype/dosis/Dosis-ExtraBold.otf", fallback = "Fonts/Fallback" }
