-- The sunny toy city, the game's theme. Its track works and its city are written apart and meet here.
local works = require "themes.works"
local city = require "themes.city"
local pools = require "themes.pools"

local fields = {}
for _, part in ipairs { works.fields, city.fields } do
  for key, value in pairs(part) do
    assert(fields[key] == nil, "Both the works and the city set " .. key .. ".")
    fields[key] = value
  end
end

local environments = {}
for _, part in ipairs { works.environments, city.environments } do
  for _, row in ipairs(part) do
    environments[#environments + 1] = row
  end
end
for _, row in ipairs(pools.settings("Prefabs/Routes/DefaultRoute", fields)) do
  fields._themePreloadSettings[#fields._themePreloadSettings + 1] = row
end
fields._gameMusic = "Music/Zemlin"
fields._routeEnvironmentModelAssets = { { RouteCategory = "Default", EnvironmentAssets = environments } }

return Theme(fields)
