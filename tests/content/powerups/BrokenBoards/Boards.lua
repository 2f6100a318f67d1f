-- Damaged board content: under this folder every board but the plain one is something other than a board's template.
-- A test that searches here first sees no template for any of them.
local broken = {}
for _, row in ipairs(hoverboards.ROWS) do
  if row.id ~= "normal" then
    broken["BrokenBoards/Prefabs/HoverboardAssets/" .. row.id] = material.lit()
  end
end
return resources(broken)
