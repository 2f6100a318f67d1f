-- The pogo stick's one long bound: its arc, the camera that rises with it, and what may wait at the landing.
return PogostickStateSettings {
  _jumpHeight = 95,
  _jumpDistance = 800,
  _characterChangeTrackLength = 60,
  _finalJumpSpeed = 0,
  _rows = 5,
  -- Rows at the fifths of the bound in between, three coins across, on the arc.
  _startRowPosition = 0,
  _endRowPosition = 5,
  -- Weighted by each power-up's spawn probability. Never letters or another pogo stick.
  _pickupList = {
    { UpgradeType = "coinmagnet", PickupType = "CoinMagnet" },
    { UpgradeType = "supersneakers", PickupType = "SuperSneakers" },
    { UpgradeType = "doubleMultiplier", PickupType = "MultiplierScore2x" },
    { UpgradeType = "mysterybox", PickupType = "MysteryBox" },
  },
  -- Up to the top at the middle and down again, as a thrown ball goes: slopes of 4 make it a parabola.
  _jumpCurve = { keys = { { 0, 0, 4, 4 }, { 0.5, 1, 0, 0 }, { 1, 0, -4, -4 } } },
  -- The camera climbs with the runner early and holds there, so the landing is in view before it comes.
  _cameraCurve = { keys = { { 0, 0, 0, 0 }, { 0.25, 0.85, 0, 0 }, { 0.8, 0.85, 0, 0 }, { 1, 1, 0, 0 } } },
  _cameraAimFollowCurve = { keys = { { 0, 0, 0, 0 }, { 0.3, 0.6, 0, 0 }, { 0.8, 0.6, 0, 0 }, { 1, 1, 0, 0 } } },
  _fadeInPosition = 0.1,
  _hangtimePosition = 0.5,
  _smoothCameraXDuration = 0.05,
  _cameraAimOffset = { 0, 15, 0 },
}
