-- The runner's model: the shared rig, worn by Slick, with the blob shadow and the props that the run hands her.
-- The runner's rendering (kit/runner.lua) builds it under the runner.

return object "RunnerModel" {
  CharacterModel {
    _rigTemplate = "Characters/Slick",
    _rigController = ref "Rig",
    _shadowTemplate = "Characters/BlobShadow",
    _sprayCanTemplate = "Characters/SprayCan",
    _focusPoint = ref "EyeFocus",
    focusPoint = ref "LookAt",
  },
  object "Rig" {},
  object "EyeFocus" { at = { 0, 9.4, 40 } },
  object "LookAt" { at = { 0, 9.4, 40 } },
}
