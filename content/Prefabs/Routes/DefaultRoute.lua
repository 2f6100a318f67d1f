-- The route of every run: the tutorial until it is done, else a calm start; then middle sections drawn by weight.
-- Harder sections only come further along the route, and once they may come, they come more often.
local EASY, MEDIUM, HARD, HARDEST = 2, 3, 3, 4

return object "DefaultRoute" {
  DefaultRoute {
    _defaultRouteBuilder = DefaultRouteBuilder(track.route_builder {
      start = "Track/Sections/Start",
      tutorial = "Track/Sections/Tutorial",
      fallback = "Track/Sections/Fallback",
      jetpack_end = "Track/Sections/JetpackEnd",
      mids = {
        { "Track/Sections/Warmup", EASY },
        { "Track/Sections/Barriers", EASY },
        { "Track/Sections/Corridor", EASY },
        { "Track/Sections/Depot", EASY },
        { "Track/Sections/Shrubbery", EASY },
        { "Track/Sections/Weave", EASY },
        { "Track/Sections/FirstRamp", EASY },
        { "Track/Sections/Yard", MEDIUM },
        { "Track/Sections/Roofs", MEDIUM },
        { "Track/Sections/StationStop", MEDIUM },
        { "Track/Sections/Viaduct", MEDIUM },
        { "Track/Sections/Crossing", MEDIUM },
        { "Track/Sections/RiverCrossing", MEDIUM },
        { "Track/Sections/Oncoming", MEDIUM },
        { "Track/Sections/Sidings", MEDIUM },
        { "Track/Sections/Gantries", MEDIUM },
        { "Track/Sections/BarsAndTrains", MEDIUM },
        { "Track/Sections/HighRoad", HARD },
        { "Track/Sections/Rush", HARD },
        { "Track/Sections/TwoTrains", HARD },
        { "Track/Sections/Gauntlet", HARD },
        { "Track/Sections/StationAndViaduct", HARD },
        { "Track/Sections/GatesAndOncoming", HARD },
        { "Track/Sections/OncomingWall", HARD },
        { "Track/Sections/DeepYard", HARD },
        { "Track/Sections/HighRoadStation", HARD },
        { "Track/Sections/Marathon", HARDEST },
        { "Track/Sections/Express", HARDEST },
        { "Track/Sections/Ridge", HARDEST },
        { "Track/Sections/Labyrinth", HARDEST },
        { "Track/Sections/Terminal", HARDEST },
      },
      scenery = {
        { { _type = "Fillers", _density = "Low" }, 2160 },
        { { _type = "Fillers", _density = "Medium" }, 2160 },
        { { _type = "Fillers", _density = "High" }, 1440 },
        { { _type = "Tube" }, 1080 },
      },
    }),
  },
}
