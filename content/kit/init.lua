-- Runs before every source.

WORLD_LAYERS = {
  Default = 0,
  Hit = 1,
  Unremovable = 2,
  Character = 3,
  Guard = 4,
  Pickup = 5,
  Coin = 6,
  Background = 7,
  TutorialTrigger = 8,
  TrackEvent = 9,
  TrackEventTrigger = 10,
  SkateparkSetPiece = 11,
  Ramp = 12,
}

-- These take no part in the runner's physics: the interface lies around the origin, in its way, and the see-through
-- effects, which the camera draws only as far as a theme's glow reaches, touch nothing.
INTERFACE_LAYERS = {
  LoadScreenLayer = 13,
  ["3DGUI"] = 14,
  ["3DCLIP"] = 15,
  RENDERTEXTURE = 16,
  CELEBRATION = 17,
  ["2DGUI"] = 18,
  ["2DOVERLAY"] = 19,
  ["2DOVERLAYCLIP"] = 20,
  ["3DOverlay"] = 21,
  TransparentFX = 22,
}

layers(WORLD_LAYERS)
layers(INTERFACE_LAYERS)

-- What the runner reads off the colliders that it touches or stands on.
tags {
  "Player",
  "HitTrain", "HitMovingTrain", "HitTrainRamp", "HitBarrierStandard", "HitBarrierJump", "HitBarrierRoll", "HitPillar",
  "HitGates", "HitStationPlatform", "HitBlocker", "Stumble",
  "RollBarrier", "JumpBarrier", "JumpHighBarrier",
  "Zemlin", "Ground", "Station",
}

-- The middles of the three lanes, across x.
LEFT, MID, RIGHT = -20, 0, 20

-- Refusals of content that would hang the game.
require "checks"
