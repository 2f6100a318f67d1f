-- Flights: the climb to the flying height, and the camera's way from the running framing to the flying one.
return FlyingStateSettings {
  _characterChangeTrackLength = 60,
  _flyHeight = 95,
  _flyAheadDuration = 1.5,
  _stopBeforeLandingChunkDistance = 50,
  _smoothCameraXDuration = 0.05,
  _smoothYDuration = 0.05,
  _cameraAimOffsetY = 15,
  -- How far the camera has left the place where the climb began for its place behind the runner, over the climb. It
  -- blends between a place that stays put and one that moves with her, so whatever it lacks of 1 she gains on it. It
  -- rises steeply at once: eased in from 0, she would shoot a hundred units ahead and shrink to a speck.
  _flyAheadCameraMovement = { keys = { { 0, 0, 0, 3 }, { 0.4, 0.97, 0.1, 0.1 }, { 1, 1, 0, 0 } } },
}
