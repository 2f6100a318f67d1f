-- The banners that slide down from the top, one template for each kind of banner, and their two sounds: a plain one
-- for news and a fanfare for something won.
return SlideInData {
  _slideInPrefabs = {
    "Prefabs/SlideIns/UISlideInMission",
    "Prefabs/SlideIns/UISlideInMissionSet",
    "Prefabs/SlideIns/UISlideInLetters",
    "Prefabs/SlideIns/UISlideInErrorMessage",
    "Prefabs/SlideIns/UISlideInItemHunt",
    "Prefabs/SlideIns/UISlideInBrag",
    "Prefabs/SlideIns/UISlideInText",
    "Prefabs/SlideIns/UISlideInVideoPayout",
    "Prefabs/SlideIns/UISlideInOfferPayout",
    "Prefabs/SlideIns/UISlideInAwards",
    "Prefabs/SlideIns/UISlideInFacebook",
    "Prefabs/SlideIns/UISlideInTopRunTimer",
    "Prefabs/SlideIns/UISlideInCharacterEvent",
    "Prefabs/SlideIns/UISlideInCharacterEventReward",
    "Prefabs/SlideIns/UISlideInCloudSave",
    "Prefabs/SlideIns/UISlideInCloudSaveMessage",
  },
  _slideInSound = sound.play("Menu/SlideIn", { 0.5, 0.6 }, 0.03),
  _slideInFanfare = { Clip = "Music/Jingles/RewardShow", minVolume = 0.6, maxVolume = 0.7, minPitch = 1, maxPitch = 1 },
}
