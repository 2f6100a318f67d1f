-- A board with both of its themes' sets: the first replaces the deck and gives the teleport, the second adds fins
-- and gives the super jump, with thrusters that its move fires. Its menu model is a plainer deck with a stripe.

return object "theoriginal" {
  HoverboardBundle {
    _serializedBoardId = "theoriginal",
    modelTemplate = "Boards/Deck",
    previewModelTemplate = "Boards/MenuDeck",
    customSets = {
      { ability = "None", modelTemplate = "Boards/Grips" },
      { ability = "Teleport", useDefaultmodel = false, baseModelTemplate = "Boards/HeroDeck", modelTemplate = "Boards/Cape" },
      { ability = "Jumper", modelTemplate = "Boards/Fins" },
    },
  },
}
