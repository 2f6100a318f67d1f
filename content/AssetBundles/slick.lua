-- The runner's own bundle. Its record fills in as the characters' content grows.
return bundle(object { CharacterAssetsBundle { Breath = "Characters/Idles/breath" } })
