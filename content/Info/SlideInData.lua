-- The banners that slide down from the top, one template for each kind of banner, and their two sounds: a plain one
-- for news and a fanfare for something won.
return SlideInData {
  _slideInPrefabs = {},
  _slideInSound = sound.play("Menu/SlideIn", { 0.5, 0.6 }, 0.03),
  _slideInFanfare = { Clip = "Music/Jingles/RewardShow", minVolume = 0.6, maxVolume = 0.7, minPitch = 1, maxPitch = 1 },
}
