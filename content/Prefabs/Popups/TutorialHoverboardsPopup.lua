-- What a board does. Closing it gives three boards.
return popups.popup "TutorialHoverboardsPopup" { size = popups.TUTORIAL_SIZE, height = popups.TUTORIAL_HEIGHT, on_close = call("TutorialHoverboardsPopup", "CloseClicked"),
  TutorialHoverboardPopup { _centerAnchor = ref "Center", _tutorialMultiLinesPrefab = popups.TUTORIAL_LINES, _calloutLabel = ref("Callout/Label", Label), _subtitleLabel = ref("Subtitle", Label), _labelLayout = ref("Headline", VerticalLayout), _buttonLabel = ref("Ok/Face/Label", Label) },
  popups.character_parts { lines_top = popups.TUTORIAL_LINES_TOP, callout = "Hop on!", ok = "Got it", on_ok = call("TutorialHoverboardsPopup", "OkClicked") },
  ui.box "Headline" { size = { 1, 1 }, pin = "TopLeft", at = { 91, -68 }, VerticalLayout { alignment = "Down" }, ui.label "Subtitle" { style = "note", text = "", size = { 150, 16 }, maxLines = 1 } },
}
