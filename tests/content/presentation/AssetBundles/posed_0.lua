-- The posed character's own look: nothing over what its bundle brings.
return bundle(object { CharacterCustomizationBundle {} })
