return bundle(object { CharacterIdlesBundle { Idles = { "Characters/Idles/wave" } } })
