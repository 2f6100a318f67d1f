-- Lends cameras to the cells and popups that show 3D characters and boards in flat widgets.

return object "RenderTextureManager" {
  RenderTextureManager { _cameraTemplate = "Prefabs/Menu/RenderTextureCamera", _renderTextureCamerasRoot = ref "Cameras" },
  -- Far from the track and from the menus' own models.
  object "Cameras" { at = { 0, -50000, 0 } },
}
