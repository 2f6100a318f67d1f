-- Every board's template and model, made from the boards' table in kit/hoverboards.lua.
return resources(hoverboards.resources())
