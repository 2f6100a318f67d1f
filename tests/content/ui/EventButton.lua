-- The events button's marker, shown until the popup of the event that runs has been seen.
return ui.box "EventButton" {
  size = { 44, 44 },
  EventButtonBreadcrumb { _breadcrumb = ref "Marker" },
  ui.sprite "Marker" { size = { 16, 16 }, pin = "TopRight" },
}
