-- What the normal mystery box can hold, and its jackpot.
return popups.popup "PrizeMBPopup" { height = 420,
  PrizeMBPopup(popups.jackpot_refs {
    _scoreBoosterLabel = ref("ScoreBooster", Label), _upToCoinsLabel = ref("UpToCoins", Label) }),
  popups.prize_parts(popups.JACKPOT_BOX_LINES, true),
}
