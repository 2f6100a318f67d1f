-- The wide cell of the free-stuff screen: an icon on the left (the reward character on the login cell), the offer's
-- title and description on the right, and its button at the bottom right. The cell paints itself from its offer.
local WIDTH, HEIGHT = 300, 104
local BUTTON = { 140, 36 }

-- Where the login cell's glints come, now and then, one after another.
local STAR_AT = { { -118, 30 }, { -70, 34 }, { -100, -28 } }
local stars, star_refs = {}, {}
for index, at in ipairs(STAR_AT) do
  stars[index] = object("Star" .. index) { at = { at[1], at[2], 0 } }
  star_refs[index] = ref("Stars/Star" .. index, Transform)
end

return ui.box "BigContainer" { size = { WIDTH, HEIGHT }, layer = "2DGUI",
  FreeStuffContainerBig(freestuff.fields {
    _characterTexture = ref("Icon/Character", TextureWidget), _iconWidget = ref("Icon", Widget),
    _characterRenderTexture = FacebookDinoLogoRenderTextureSetup { texture = ref("Icon/Character", TextureWidget),
      renderTextureObjects = { { name = "Dino", prefab = "Prefabs/Menu/CharacterModel", position = { 0, 0, 0 },
        rotation = { 0, 160, 0 }, scale = { 28, 28, 28 } } } },
    _socialNetworkIcon = ref "Button/Face/Row/Social",
    _coinSprites = { ref "Reward" },
    _starPositions = star_refs, _starPrefab = "Prefabs/Buttons/VideoStar",
    _starAnimationPause = 3, _starCountDown = 0.4,
    _starRenderTexture = DefaultRenderTextureSetup { texture = ref("Icon/Stars", TextureWidget),
      renderTextureObjects = { { name = "Stars", prefab = "Prefabs/FreeStuff/IconStars",
        position = { 0, 118, -490 } } } },
  }),
  freestuff.card({ WIDTH, HEIGHT }, 16),
  ui.box "Icon" { size = { 80, 65 }, pin = "Left", at = { 14, 4 },
    ui.sprite "Glow" { sprite = "glow", size = { 100, 100 }, depth = 4 },
    ui.sprite "Picture" { sprite = "coin_pack_4", size = { 64, 64 }, depth = 5,
      FitSpriteToWidget { _spriteToFit = ref("Icon/Picture", Sprite), _widgetContainer = ref("Icon", Widget) },
    },
    -- The reward character, drawn by the cell: the promotions' logo would go for good once the screen is left.
    ui.texture "Character" { size = { 64, 80 }, at = { 0, 6, 0 }, active = false, Panel { depth = 4 } },
    ui.texture "Stars" { size = { 90, 90 }, depth = 6 },
  },
  ui.label "Title" { style = "heading", fontSize = 19, text = "", size = { 190, 22 }, pin = "TopRight",
    at = { -12, -8 }, maxLines = 1, depth = 5 },
  ui.label "Description" { style = "light", fontSize = 12, text = "", size = { 190, 30 }, pin = "TopRight",
    at = { -12, -30 }, maxLines = 2, depth = 5 },
  -- The login's coins, on a coin stack at the character's feet.
  ui.sprite "Reward" { sprite = "coin_pack_4", size = { 34, 34 }, pin = "BottomLeft", at = { 62, 8 }, depth = 7,
    active = false },
  freestuff.button(BUTTON, 16, {
    ui.sprite "Social" { sprite = "social_facebook_logo", size = { 18, 18 }, depth = 7, active = false },
  }),
  object "Stars" { stars },
}
