-- The first row of the store and the boosts: the screen's title on a sheet, with a character waving beside it in a
-- render texture and the first section's title across the foot. Each screen names the character it shows.
local WIDTH, HEIGHT = 300, 92

local function character(setup, rotation)
  return setup { texture = ref("Character", TextureWidget),
    renderTextureObjects = { { name = "Character", prefab = "Prefabs/Menu/CharacterModel", position = { 0, -35, 0 },
      rotation = rotation, scale = { 25, 25, 25 } } } }
end

return ui.box "ShopHeader" { size = { WIDTH, HEIGHT }, touch = true,
  ShopHeader { _headerLabel = ref("Sheet/Title", Label), _segmentDividerPrefab = "Prefabs/Store/SegmentDivider",
    _trickyRenderTextureSetup = character(TrickyHeaderRenderTextureSetup, { 0, 200, 0 }),
    _kingRenderTextureSetup = character(KingHeaderRenderTextureSetup, { 0, 200, 0 }),
    _zivudoRenderTextureSetup = character(ZivudoHeaderRenderTextureSetup, { 0, 200, 0 }),
  },
  ui.rounded "Sheet" { radius = 14, gradient = { palette.sky, palette.smurf }, size = { WIDTH, HEIGHT - 12 },
    pin = "Top", depth = 1,
    ui.label "Title" { style = "banner", fontSize = 30, text = "", size = { 180, 40 }, pin = "Left", at = { 16, 8 },
      maxLines = 1, depth = 3 },
  },
  ui.texture "Character" { size = { 96, 96 }, pin = "BottomRight", at = { -12, 16 }, depth = 4 },
}
