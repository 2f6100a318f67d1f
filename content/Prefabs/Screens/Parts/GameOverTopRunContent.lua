-- The game-over screen's tournament tab: the tournament screen's header and list on a card, inside the tab. The
-- screen puts a copy into its tab, on panels of a depth under 8 (popups start at 20).
local board = toprun.board {
  width = 288, header_top = 36, header_height = 40, results_height = 44, results_gap = 44,
  list_depth = 6, list_bottom = 6, promotion_place = { bottom = { ref "..", 0, 6 } },
  overlay_depth = 7, shade = false,
}

-- Its size stands for the tab area, to which the screen anchors it.
return ui.box "GameOverTopRunContent" { size = { 320, 430 }, layer = "2DGUI",
  GameOverTopRunContent(toprun.fields {
    _titleLabel = ref("Top/Title", Label), _flagSprite = ref("Top/Flag", Sprite), _countryLabel = ref("Top/Name", Label),
  }),
  ui.card "Board" { inset = { 8, 2, 8, 4 }, color = palette.cloud,
    ui.box "Top" { size = { 288, 28 }, pin = "Top", at = { 0, -4 },
      ui.label "Title" { style = "heading", fontSize = 18, text = "Top Run", size = { 150, 24 }, pin = "Left", at = { 6, 0 },
        alignment = "Left", maxLines = 1 },
      ui.sprite "Flag" { sprite = "Denmark", size = { 28, 20 }, pin = "Right", at = { -110, 0 } },
      ui.label "Name" { style = "heading", fontSize = 13, text = "DENMARK", size = { 100, 20 }, pin = "Right",
        at = { -6, 0 }, alignment = "Right", maxLines = 1 },
    },
    ui.box "Normal" { inset = 0, board.normal, board.results, board.offline, board.list, board.promotion },
    board.maintenance,
    board.overlay,
  },
}
