-- Flights: the climb to the flying height, and the camera's way from the running framing to the flying one.
return FlyingStateSettings {
  _characterChangeTrackLength = 60,
  _flyHeight = 95,
  _flyAheadDuration = 1.5,
  _stopBeforeLandingChunkDistance = 50,
  _smoothCameraXDuration = 0.05,
  _smoothYDuration = 0.05,
  _cameraAimOffsetY = 15,
  -- Eases out of the running framing and settles on the flying one by the end of the climb.
  _flyAheadCameraMovement = { keys = { { 0, 0, 0, 0 }, { 1, 1, 0, 0 } } },
}
