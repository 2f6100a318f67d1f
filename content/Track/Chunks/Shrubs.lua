-- Bushes, a power box and a signal: nothing fatal, but each is a stumble.
return track.chunk("Shrubs", { blocks = 2 }, {
  track.mirrored {
    track.basic { lane = LEFT, z = 50, kind = "BushAndPowerbox" },
    track.basic { lane = MID, z = 100, kind = "LightSignal" },
    track.basic { lane = RIGHT, z = 50, kind = "BushMix" },
    track.basic { lane = LEFT, z = 150, kind = "Bush" },
    track.coins { lane = RIGHT, z = 90, count = 5 },
    track.pickup { lane = MID, z = 40 },
  },
  use "Prefabs/Effects/FlyingBird" { at = { MID, 0, 30 } },
})
