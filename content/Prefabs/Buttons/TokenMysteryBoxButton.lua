-- The front screen's button for the token mystery box, which a player gets once for free.
return ui.button "TokenMysteryBoxButton" { look = "special", icon = "icon_box", size = { 44, 44 }, layer = "2DGUI",
  UIButtonChangeScreen { screenChangeType = "QueuePopup", _popupName = "TokenMysteryBoxPopup" },
}
