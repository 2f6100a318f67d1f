-- The runner's collision effects as the game's runner has them.
return object "CollisionEffects" {
  CharacterFXController {
    _dizzyStarsTemplate = "Prefabs/Effects/DizzyStars",
    _bushLeavesTemplate = "Prefabs/Effects/BushLeaves",
    _leavesDuration = 1,
    _jumpRollTemplate = "Prefabs/Effects/RollDust",
    _grindSparkTemplate = "Prefabs/Effects/GrindSparks",
    _landingDustTemplate = "Prefabs/Effects/LandingDust",
  },
}
