-- What friends' help brings.
return popups.popup "TutorialCollectFromFriendsPopup" { size = popups.TUTORIAL_SIZE, height = popups.TUTORIAL_HEIGHT, on_close = call("TutorialCollectFromFriendsPopup", "CloseClicked"),
  TutorialCollectFromFriendsPopup { _centerAnchor = ref "Center", _tutorialMultiLinesPrefab = popups.TUTORIAL_LINES, _topTitle = ref("Callout/Label", Label), _buttonText = ref("Ok/Face/Label", Label) },
  popups.character_parts { lines_top = popups.TUTORIAL_LINES_TOP, callout = "Friends pay off!", ok = "OK", on_ok = call("TutorialCollectFromFriendsPopup", "OkClicked") },
  
}
