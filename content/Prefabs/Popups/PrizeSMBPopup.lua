-- What the super mystery box can hold, and its jackpot.
return popups.popup "PrizeSMBPopup" { height = 420,
  PrizeSMBPopup(popups.jackpot_refs {
    _scoreLabel = ref("ScoreBooster", Label), _coinsLabel = ref("UpToCoins", Label),
    _superLabel = ref("SuperTitle", Label), _newSuperTitleLabel = ref("MegaSuperTitle", Label) }),
  popups.prize_parts(popups.JACKPOT_BOX_LINES, true),
  -- Over the jackpot's plate, so that the two read as one.
  ui.label "SuperTitle" { style = "note", text = "Super", size = { 80, 16 }, pin = "Bottom", at = { 0, 91 } },
  ui.label "MegaSuperTitle" { style = "note", text = "", size = { 80, 16 }, pin = "BottomRight", at = { -18, 91 } },
}
