-- The week's tournament of the player's country, over the notebook: the title and the country under the top bar, a
-- header that tells where the tournament stands, the ranks with their participants below it, and an invitation to log
-- in to the social network along the bottom. Without a tournament the header says that it is connecting or offers to
-- try again; during the service's maintenance its message and a character stand in for everything.
local TOP = 40  -- Under the top bar.
local FOOTER = footers.HEIGHT + 4

local title = ui.box "Top" { size = { 300, 60 }, pin = "Top", at = { 0, -TOP },
  -- The screen writes the title in midnight blue, as the other screens' headings are, on their light shadow.
  ui.label "Title" { style = "heading", fontSize = 26, text = "Top Run", size = { 260, 30 }, pin = "Top", at = { 0, 0 },
    maxLines = 1 },
  ui.box "Country" { size = { 220, 24 }, pin = "Bottom", at = { 0, 2 }, HorizontalLayout { padding = 8 },
    ui.sprite "Flag" { sprite = "Denmark", size = { 28, 20 } },
    ui.label "Name" { style = "heading", fontSize = 16, text = "DENMARK", maxLines = 1 },
  },
}

local board = toprun.board {
  width = 296, header_top = TOP + 64, header_height = 44, results_height = 46, results_gap = 48,
  list_depth = 8, list_bottom = 84 + FOOTER, promotion_place = { pin = "Bottom", at = { 0, 8 + FOOTER } },
  overlay_depth = 30, shade = true,
}

return object "TopRunUI" { layer = "2DGUI", Panel {},
  TopRunOnlineScreen(toprun.fields {
    _footerPrefab = "Prefabs/Menu/Footers/FriendsFooter", _selectedFooterButton = 3,
    _titleLabel = ref("Top/Title", Label), _flagSprite = ref("Top/Country/Flag", Sprite),
    _countryLabel = ref("Top/Country/Name", Label), _countryLayout = ref("Top/Country", HorizontalLayout),
  }),
  ui.box "Normal" { inset = 0, title, board.normal, board.results, board.offline, board.list, board.promotion },
  board.maintenance,
  board.overlay,
}
