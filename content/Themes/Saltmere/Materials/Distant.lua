-- Far scenery, which hazes over by its own, longer distances.
return material.distant { name = "SaltmereDistant" }
