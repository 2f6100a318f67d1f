-- The limited characters and board of the summer tour of 2019, each offered while its own window lasts. The Los
-- Angeles character takes the wide slot; the other two fill the small table.
local function look(options)
  return {
    fillTopColor = options.top, fillBottomColor = options.bottom, titleColor = palette.white,
    titleEffectColor = palette.midnight, subtitleColor = palette.white, subtitleEffectColor = palette.shadow,
    canBeWide = options.wide, buttonAction = "RedirectToScreen", cellPriority = options.priority,
  }
end

local function character(id, options)
  return StoreEventContainerPayload { useCharacter = true, cellAppearancePayload = look(options),
    character = { charID = id } }
end

local function board(id, options)
  return StoreEventContainerPayload { useCharacter = false, cellAppearancePayload = look(options),
    board = { boardID = id } }
end

return resources {
  ["EventSales/LosAngeles"] = character("losangelesCharacter01",
    { top = palette.orange, bottom = palette.sun, wide = true, priority = 0 }),
  ["EventSales/LasVegas"] = character("lasVegasCharacter01",
    { top = palette.ruby, bottom = palette.peach, wide = false, priority = 1 }),
  ["EventSales/SanFrancisco"] = character("sanfranciscoCharacter01",
    { top = palette.royale, bottom = palette.smurf, wide = false, priority = 2 }),
  ["EventSales/Flamingo"] = board("flamingo", { top = palette.amethyst, bottom = palette.lavender, wide = false,
    priority = 3 }),
}
