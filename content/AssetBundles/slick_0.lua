-- The runner's first outfit: her own clothes, in the runner's material.
return bundle(object { CharacterCustomizationBundle { _outfit = { MainMaterialInfo = { ShaderType = "Default" } } } })
