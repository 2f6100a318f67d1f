-- The phone's screen for an ad network's full-screen ad or offer wall. It is the network's, not the game's, so it is
-- plain: black, with its title and the seconds it has left. It stands far from everything else and its camera draws
-- over all of the game's, the phone's message box included, and it takes every touch.
return ui.root "FullScreenAd" { at = { 0, -200, 0 }, camera = { depth = 1100 },
  FullScreenAd { _title = ref("Title", Label), _secondsLeft = ref("SecondsLeft", Label) },
  ui.sprite "Cover" { sprite = "solid", color = palette.blueBlack, inset = -2, touch = true },
  ui.label "Title" { text = "Advertisement", fontSize = 24, markup = false, color = palette.white, size = { 300, 40 } },
  ui.label "SecondsLeft" { fontSize = 18, markup = false, color = palette.white, size = { 60, 30 }, pin = "TopRight",
    at = { -24, -24 } },
}
