-- The top of the free-stuff screen: its title beside the king, who waves out of his picture.
return ui.box "FreeStuffHeader" { size = { 300, 86 }, layer = "2DGUI",
  ShopHeader {
    _headerLabel = ref("Title", Label),
    _kingRenderTextureSetup = KingHeaderRenderTextureSetup { texture = ref("King", TextureWidget),
      renderTextureObjects = { { name = "King", prefab = "Prefabs/Menu/CharacterModel", position = { 0, 0, 0 },
        rotation = { 0, 160, 0 }, scale = { 24, 24, 24 } } } },
  },
  ui.rounded "Band" { radius = 16, color = palette.sky, size = { 300, 64 }, pin = "Bottom", at = { 0, 0 }, depth = 1 },
  ui.texture "King" { size = { 84, 96 }, pin = "BottomLeft", at = { 8, 0 }, depth = 3 },
  ui.label "Title" { style = "title", fontSize = 28, text = "Free Stuff", size = { 190, 36 }, pin = "Right",
    at = { -14, -8 }, maxLines = 1, depth = 4 },
}
