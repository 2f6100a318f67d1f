return bundle(object { CharacterIdlesBundle {} })
