-- Four limited deals of the summer of 2019, for the store's placement rules: one that may be wide and three that may not.
local function look(wide, priority)
  return { canBeWide = wide, cellPriority = priority, buttonAction = "RedirectToScreen" }
end

return resources {
  ["StoreTests/Sales/Wide"] = StoreEventContainerPayload { cellAppearancePayload = look(true, 0),
    character = { charID = "losangelesCharacter01" } },
  ["StoreTests/Sales/SmallA"] = StoreEventContainerPayload { cellAppearancePayload = look(false, 1),
    character = { charID = "lasVegasCharacter01" } },
  ["StoreTests/Sales/SmallB"] = StoreEventContainerPayload { cellAppearancePayload = look(false, 2),
    character = { charID = "sanfranciscoCharacter01" } },
  ["StoreTests/Sales/SmallC"] = StoreEventContainerPayload { cellAppearancePayload = look(false, 3),
    useCharacter = false, board = { boardID = "julyBoard" } },
}
