-- What the normal mystery box can hold, and its jackpot.
return popups.popup "PrizeMBPopup" { height = 420,
  PrizeMBPopup(popups.jackpot_refs {}),
  popups.prize_parts(popups.JACKPOT_BOX_LINES, true),
}
