-- What the token box holds, on a striped teal board over the stars.
return popups.popup "TokenMysteryBoxPrizesPopup" { height = 300,
  TokenMysteryBoxPrizesPopup { _titleLabel = ref("Title", Label), _subTitleLabel = ref("Subtitle", Label),
    _subtitleLayout = ref("SubtitleRow", HorizontalLayout), _descriptionLabel = ref("Description", Label),
    _gradientBackground = ref("Board", Sprite), _bottomBackground = ref("Bottom", Sprite),
    _stripes = { ref("Stripe1", Sprite), ref("Stripe2", Sprite) },
    _starParticleRenderTextureSetup = DefaultRenderTextureSetup { texture = ref("Board/Stars", TextureWidget),
      renderTextureObjects = { { name = "Stars", prefab = "Prefabs/Popups/Parts/TokenPrizeStars" } } } },
  ui.label "Title" { style = "heading", text = "Prizes", size = { 200, 28 }, maxLines = 1, pin = "Top", at = { 0, -20 } },
  ui.box "SubtitleRow" { size = { 1, 1 }, pin = "Top", at = { 0, -58 }, HorizontalLayout {},
    ui.label "Subtitle" { text = "Token Box", size = { 220, 20 }, maxLines = 1 } },
  -- The board stands on a blue plate a little below it, as the jackpot plates do, so that it reads as a board.
  ui.rounded "Bottom" { radius = 14, size = { 240, 180 }, at = { 0, -35 } },
  ui.rounded "Board" { radius = 14, color = palette.white, size = { 240, 180 }, at = { 0, -30 },
    -- Two broad light bands across the board, above and below the middle one that holds the description.
    ui.sprite "Stripe1" { sprite = "rounded_light", borderScale = 0.2, size = { 240, 30 }, at = { 0, 52 } },
    ui.sprite "Stripe2" { sprite = "rounded_light", borderScale = 0.2, size = { 240, 30 }, at = { 0, -52 } },
    ui.texture "Stars" { inset = 0 },
    ui.label "Description" { text = "", size = { 210, 60 }, balanced = true },
  },
}
