-- The route manager's settings, which hold nothing yet.
return RouteManagerConfigurationSO {}
