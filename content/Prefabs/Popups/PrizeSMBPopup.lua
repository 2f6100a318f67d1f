-- What the super mystery box can hold, and its jackpot.
return popups.popup "PrizeSMBPopup" { height = 420,
  PrizeSMBPopup(popups.jackpot_refs {
    _scoreLabel = ref("ScoreBooster", Label), _coinsLabel = ref("UpToCoins", Label),
    _superLabel = ref("SuperTitle", Label), _newSuperTitleLabel = ref("MegaSuperTitle", Label) }),
  popups.prize_parts(popups.JACKPOT_BOX_LINES, "super"),
}
