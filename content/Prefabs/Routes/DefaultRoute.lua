-- The route of every run: a calm start, then middle sections drawn by weight, with the surroundings changing every
-- few hundred metres.
return object "DefaultRoute" {
  DefaultRoute {
    _defaultRouteBuilder = DefaultRouteBuilder(track.route_builder {
      start = "Track/Sections/Start",
      mids = {
        "Track/Sections/Corridor",
        "Track/Sections/Depot",
        "Track/Sections/Barriers",
      },
      fallback = "Track/Sections/Fallback",
      jetpack_end = "Track/Sections/JetpackEnd",
      scenery = {
        { { _type = "Fillers", _density = "Low" }, 2160 },
        { { _type = "Fillers", _density = "Medium" }, 2160 },
        { { _type = "Fillers", _density = "High" }, 1440 },
      },
    }),
  },
}
