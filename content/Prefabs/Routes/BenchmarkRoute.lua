-- The benchmark's route: the same sections every time, in this order, so that two measurements meet the same track:
-- every kind of obstacle and of scenery that the game has.
return object "BenchmarkRoute" {
  DeterministicRoute {
    _deterministicRouteBuilder = DeterministicRouteBuilder(track.route_builder {
      start = "Track/Sections/Start",
      fallback = "Track/Sections/Fallback",
      jetpack_end = "Track/Sections/JetpackEnd",
      mids = {
        "Track/Sections/Depot",
        "Track/Sections/StationStop",
        "Track/Sections/Yard",
        "Track/Sections/Viaduct",
        "Track/Sections/Oncoming",
        "Track/Sections/Crossing",
        "Track/Sections/HighRoad",
        "Track/Sections/Shrubbery",
        "Track/Sections/Sidings",
        "Track/Sections/TwoTrains",
      },
      scenery = {
        { { _type = "Fillers", _density = "Medium" }, 2160 },
        { { _type = "Tube" }, 1080 },
        { { _type = "Fillers", _density = "High" }, 2160 },
      },
    }),
  },
}
