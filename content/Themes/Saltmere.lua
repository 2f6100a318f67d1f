-- Saltmere, the harbour town at the golden hour: the game's second theme. The scene names the theme it runs in.
local saltmere = require "themes.saltmere"
local fillers = require "themes.saltmere.fillers"
local pools = require "themes.pools"

local fields = saltmere.fields
for _, row in ipairs(pools.settings("Prefabs/Routes/DefaultRoute", fields, fillers)) do
  fields._themePreloadSettings[#fields._themePreloadSettings + 1] = row
end
fields._gameMusic = "Music/Saltmere"
fields._routeEnvironmentModelAssets = { { RouteCategory = "Default", EnvironmentAssets = saltmere.environments } }

return Theme(fields)
