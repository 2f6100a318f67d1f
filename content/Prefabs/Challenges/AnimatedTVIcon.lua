-- The video skip's sign, which fits itself into the container that the mission cell gives it.
return ui.sprite "AnimatedTVIcon" { sprite = "sign_tv", size = { 24, 24 }, layer = "2DGUI",
  FitSpriteToWidget { _spriteToFit = ref("AnimatedTVIcon", Sprite) },
}
