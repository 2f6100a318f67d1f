-- The narrow cell of the free-stuff screen: a consumable for a video, three side by side in a row. The icon over
-- the title, how many under it, and the button at the foot.
local WIDTH, HEIGHT = 96, 140

local fields = freestuff.fields {
  _starRenderTexture = DefaultRenderTextureSetup { texture = ref("Icon/Stars", TextureWidget),
    renderTextureObjects = { { name = "Stars", prefab = "Prefabs/FreeStuff/IconStars",
      position = { 0, 118, -490 } } } },
}

local button = freestuff.button({ 84, 32 }, 15, nil, { pin = "Bottom", at = { 0, 8 } })

return ui.box "SmallContainer" { size = { WIDTH, HEIGHT }, layer = "2DGUI",
  FreeStuffContainerSmall(fields),
  freestuff.card({ WIDTH, HEIGHT }, 14),
  ui.box "Icon" { size = { 44, 44 }, pin = "Top", at = { 0, -8 },
    ui.sprite "Glow" { sprite = "glow", size = { 64, 64 }, depth = 4 },
    ui.sprite "Picture" { sprite = "icon_upgrade_headstart", size = { 44, 44 }, depth = 5,
      FitSpriteToWidget { _spriteToFit = ref("Icon/Picture", Sprite), _widgetContainer = ref("Icon", Widget) },
    },
    ui.texture "Stars" { size = { 60, 60 }, depth = 6 },
  },
  ui.label "Title" { style = "heading", fontSize = 13, text = "", size = { 88, 28 }, pin = "Top", at = { 0, -52 },
    maxLines = 2, depth = 5 },
  ui.label "Description" { style = "number", fontSize = 15, text = "x1", size = { 60, 18 }, pin = "Top",
    at = { 0, -80 }, maxLines = 1, depth = 5 },
  button,
}
