-- The limited characters and board of the summer tour of 2019, each offered while its own window lasts. The Los
-- Angeles character takes the wide slot; the other two fill the small table.
local function look(options)
  return {
    fillTopColor = options.top, fillBottomColor = options.bottom, titleColor = palette.white,
    titleEffectColor = palette.midnight, subtitleColor = palette.white, subtitleEffectColor = palette.shadow,
    canBeWide = options.wide, buttonAction = "RedirectToScreen", cellPriority = options.priority,
  }
end

-- A small cell's picture is short: its model stands larger and lower than the wide cell's, which keeps the menu's
-- placement, so that a character reaches from the foot of the picture to just under the countdown with its hands
-- raised. A board is turned to show its deck.
local SMALL_CHARACTER = { position = { 0, -25, 0 }, rotation = { 0, 180, 0 }, scale = { 27, 27, 27 } }
local SMALL_BOARD = { position = { 0, 35, 0 }, rotation = { 10, 100, -60 }, scale = { 18, 18, 18 } }

-- A wide cell's picture stands on the left, nearly as tall as the cell: the character fills it from its foot to just
-- under its top.
local WIDE_CHARACTER = { position = { 0, -12, 0 }, rotation = { 0, 180, 0 }, scale = { 25, 25, 25 } }

-- A deal that may be wide still lands in a small cell once both wide slots are taken: it keeps the small placement as
-- its own and the wide one for a wide cell.
local function placed(model, small, wide)
  model.position, model.rotation, model.scale = small.position, small.rotation, small.scale
  model.useWideCellSettings = wide and true or false
  if wide then
    model.secondaryPosition, model.secondaryRotation, model.secondaryScale = wide.position, wide.rotation, wide.scale
  end
  return model
end

local function character(id, options)
  return StoreEventContainerPayload { useCharacter = true, cellAppearancePayload = look(options),
    character = placed({ charID = id }, SMALL_CHARACTER, options.wide and WIDE_CHARACTER) }
end

local function board(id, options)
  return StoreEventContainerPayload { useCharacter = false, cellAppearancePayload = look(options),
    board = placed({ boardID = id }, SMALL_BOARD) }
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
