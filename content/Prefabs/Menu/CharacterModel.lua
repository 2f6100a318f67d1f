-- The character that the menus show, and that render textures of characters copy: the shared rig with its shadow
-- and the spray can, and none of the runner's sounds.

return object "CharacterModel" {
  CharacterModel {
    _rigTemplate = "Characters/Slick",
    _rigController = ref "Rig",
    _shadowTemplate = "Characters/BlobShadow",
    _sprayCanTemplate = "Characters/Props/SprayCan",
    _focusPoint = ref "EyeFocus",
    focusPoint = ref "LookAt",
  },
  object "Rig" {},
  object "EyeFocus" { at = { 0, 9.4, 40 } },
  object "LookAt" { at = { 0, 9.4, 40 } },
}
