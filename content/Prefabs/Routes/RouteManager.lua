-- The route manager of the game scene, which lays the default route at every return to the menu. No alternate route
-- exists, so it offers none.
return object "RouteManager" {
  RouteManager {
    _defaultRoute = "Prefabs/Routes/DefaultRoute",
    _benchmarkRoute = "Prefabs/Routes/BenchmarkRoute",
    _alternateRouteConfigs = {},
    _alternateRouteOfferDelayResetEvent = "GameStart",
    _routeManagerConfiguration = "Prefabs/Routes/RouteManagerConfigurationSO",
  },
}
