-- The board that each run falls back on: one set, its own look, and no ability.

return object "normal" {
  HoverboardBundle {
    _serializedBoardId = "normal",
    modelTemplate = "Prefabs/HoverboardAssets/Models/Normal",
    customSets = { { ability = "None" } },
  },
  runner.board_rendering(),
}
