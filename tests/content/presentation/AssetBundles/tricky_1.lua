-- An outfit with an extra mesh and one material for it.
return bundle(object {
  CharacterCustomizationBundle {
    _outfit = {
      ExtraMesh = "Characters/Props/SuperSneakers",
      ExtraMaterialInfo = { { ShaderType = "Additive" } },
    },
  },
})
