return bundle(object { CharacterAssetsBundle {} })
