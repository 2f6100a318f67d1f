-- The sparkles over the daily video's prize: the card plays both at once, now and then.
return object "PrizeStar" {
  use "Prefabs/Buttons/VideoStar" { at = { 0, 0, 0 } },
  use "Prefabs/Buttons/VideoStar" { at = { -34, -26, 0 }, scale = 0.7 },
}
