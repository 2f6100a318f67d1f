-- A chunk made with the track's kit, with selectors nested two deep, which the kit lists for the build worker with
-- every parent before its children.
return track.chunk("KitChunk", { blocks = 2 }, {
  object "Layouts" {
    Randomizer {},
    object "Wide" {
      RandomizerTargetWeighted { _targetWeights = { { _target = ref "Coins", _weight = 1 } } },
      track.coins { lane = LEFT, z = 0, count = 2 },
    },
    object "Narrow" { Randomizer {}, object "Empty" {} },
  },
  track.barrier { lane = RIGHT, z = 90, kind = "jump" },
})
