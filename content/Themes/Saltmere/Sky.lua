-- The evening sky behind everything, in the theme's gradient.
return material.sky { name = "SaltmereSky" }
