-- Missions go on after the first set, with the missions page behind OK. Her hat stands higher than the other
-- characters' heads, so her bubble ends before it.
return popups.popup "TutorialEndGameMissionsPopup" { size = popups.TUTORIAL_SIZE, height = popups.TUTORIAL_HEIGHT, on_close = call("TutorialEndGameMissionsPopup", "CloseClicked"),
  TutorialEndGameMissionPopup { _centerAnchor = ref "Center", _tutorialMultiLinesPrefab = popups.TUTORIAL_LINES, _calloutLabel = ref("Callout/Label", Label), _calloutSubtitle = ref("Subtitle", Label), _labelLayout = ref("Headline", VerticalLayout), _buttonText = ref("Ok/Face/Label", Label) },
  popups.character_parts { lines_top = popups.TUTORIAL_LINES_TOP, callout = "Well done!", callout_width = 150, ok = "Missions", on_ok = call("TutorialEndGameMissionsPopup", "OkClicked") },
  ui.box "Headline" { size = { 1, 1 }, pin = "TopLeft", at = { 91, -68 }, VerticalLayout { alignment = "Down" }, ui.label "Subtitle" { style = "note", text = "", size = { 150, 16 }, maxLines = 1 } },
}
