-- The background's layers each paint with a copy of their own; this is what their pieces carry until then.
return material.skyline { name = "SaltmereSkyline" }
