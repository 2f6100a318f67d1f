-- A light character for the character list and the event popups: the shared rig and nothing else. The character's
-- bundle brings its meshes.

return object "CharacterPreview" {
  use "Characters/Slick",
}
