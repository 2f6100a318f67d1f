-- What plain Lua tables lack.

local tables = {}

-- A new table with the entries of every table given, in turn, so that a later one's entry wins; a nil adds nothing.
function tables.merged(...)
  local result = {}
  for index = 1, select("#", ...) do
    for key, value in pairs(select(index, ...) or {}) do
      result[key] = value
    end
  end
  return result
end

return tables
