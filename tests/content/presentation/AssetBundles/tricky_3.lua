-- An outfit with an extra mesh but no material of its own.
return bundle(object { CharacterCustomizationBundle { _outfit = { ExtraMesh = "Characters/Props/SuperSneakers" } } })
