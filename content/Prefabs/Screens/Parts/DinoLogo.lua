-- The social network's reward character, waving out of a log-in promotion. A render texture draws it; its panel
-- stands above the promotion's, by the offset that the promotion gives.
return ui.texture "DinoLogo" { size = { 64, 80 }, layer = "2DGUI",
  Panel { depth = 4 },
  DinoLogoCharacterHelper {
    _dinoLogoRenderTextureSetup = FacebookDinoLogoRenderTextureSetup { texture = ref(".", TextureWidget),
      renderTextureObjects = { { name = "Dino", prefab = "Prefabs/Menu/CharacterModel", position = { 0, 0, 0 },
        rotation = { 0, 160, 0 }, scale = { 28, 28, 28 } } } },
  },
}
