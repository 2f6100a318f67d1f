-- An outfit with an extra mesh of two materials.
return bundle(object {
  CharacterCustomizationBundle {
    _outfit = {
      ExtraMesh = "Characters/Props/SuperSneakers",
      ExtraMaterialInfo = { { ShaderType = "Additive" }, { ShaderType = "Default" } },
    },
  },
})
