-- The count before a paused run goes on: a line over a big number in the middle of the screen. It takes no touches,
-- so that the pause button stays in reach while it counts.
return object "CountdownPopup" { layer = "2DGUI",
  CountdownPopup { _countdownStartingLabel = ref("Starting", Label), _countdownLabel = ref("Seconds", Label) },
  Panel { depth = 30 },
  ui.label "Starting" { style = "title", text = "", size = { 260, 34 }, maxLines = 1, at = { 0, 92 } },
  ui.label "Seconds" { style = "banner", fontSize = 96, effectDistance = { 5, 8 }, text = "", size = { 160, 110 },
    maxLines = 1, at = { 0, 0 } },
}
