-- What missions bring, with the missions page behind OK.
return popups.popup "TutorialMissionPopup" { size = popups.TUTORIAL_SIZE, height = popups.TUTORIAL_HEIGHT, on_close = call("TutorialMissionPopup", "CloseClicked"),
  TutorialMissionPopup { _centerAnchor = ref "Center", _tutorialMultiLinesPrefab = popups.TUTORIAL_LINES, _calloutLabel = ref("Callout/Label", Label), _buttonText = ref("Ok/Face/Label", Label) },
  popups.character_parts { lines_top = popups.TUTORIAL_LINES_TOP, callout = "Boost your score!", ok = "Missions", on_ok = call("TutorialMissionPopup", "OkClicked") },
  
}
