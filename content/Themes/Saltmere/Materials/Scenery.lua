-- Everything beside the track draws with this one material, so that pieces can be merged and drawn together.
return material.solid { name = "SaltmereScenery" }
