-- The benchmark's route: the same sections every time, in this order, so that two measurements meet the same track.
return object "BenchmarkRoute" {
  DeterministicRoute {
    _deterministicRouteBuilder = DeterministicRouteBuilder(track.route_builder {
      start = "Track/Sections/Start",
      mids = {
        "Track/Sections/Depot",
        "Track/Sections/Corridor",
        "Track/Sections/Barriers",
      },
      fallback = "Track/Sections/Fallback",
      jetpack_end = "Track/Sections/JetpackEnd",
      scenery = {
        { { _type = "Fillers", _density = "Medium" }, 2160 },
        { { _type = "Fillers", _density = "High" }, 2160 },
      },
    }),
  },
}
