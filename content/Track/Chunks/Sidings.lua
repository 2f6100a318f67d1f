-- Two sidings end at their buffer stops; between them the way on is under a bar.
return track.chunk("Sidings", { blocks = 4 }, {
  track.train { name = "LeftSiding", lane = LEFT, z = 20, cars = 2, livery = "blue" },
  track.blocker { lane = LEFT, z = 150, kind = "Blocker" },
  track.blocker { lane = RIGHT, z = 150, kind = "Blocker" },
  track.barrier { lane = MID, z = 152, kind = "roll" },
  track.train { name = "RightSiding", lane = RIGHT, z = 200, cars = 2 },
  track.barrier { lane = MID, z = 300, kind = "jump" },
  track.coins { lane = MID, z = 100, count = 9 },
  track.coin_arc { lane = MID, over = 300 },
  track.pickup { lane = LEFT, z = 250 },
})
