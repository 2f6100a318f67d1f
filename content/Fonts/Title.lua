-- For titles, buttons and numbers.
return native.font { file = "opentype/league-spartan/LeagueSpartan-Black.otf", fallback = "Fonts/Fallback" }
