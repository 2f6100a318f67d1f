-- Playing with friends: OK logs in, and either answer leads to the leaderboard.
return popups.popup "TutorialFacebookPopup" { size = popups.TUTORIAL_SIZE, height = popups.TUTORIAL_HEIGHT, on_close = call("TutorialFacebookPopup", "CloseClicked"),
  TutorialFacebookPopup { _centerAnchor = ref "Center", _tutorialMultiLinesPrefab = popups.TUTORIAL_LINES, _calloutLabel = ref("Callout/Label", Label), _buttonLabel = ref("Ok/Face/Label", Label), _disclaimerLabel = ref("Disclaimer", Label) },
  popups.character_parts { lines_top = popups.TUTORIAL_LINES_TOP, callout = "Play with friends", ok = "Join", ok_y = 26, on_ok = call("TutorialFacebookPopup", "OkClicked") },
  -- Under the OK button, clear of its shadow, and as far off the body's bottom edge.
  ui.label "Disclaimer" { style = "note", text = "", size = { 220, 16 }, pin = "Bottom", at = { 0, 7 } },
}
