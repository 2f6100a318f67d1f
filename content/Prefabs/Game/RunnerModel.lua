-- What the runner's rendering puts under the runner: the shared rig, dressed as the character that the player chose,
-- and the blob shadow under its feet.
return object "CharacterModel" {
  CharacterModel { _rigTemplate = "Prefabs/Game/RunnerRig", _shadowTemplate = "Prefabs/Game/BlobShadow" },
}
