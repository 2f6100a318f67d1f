-- A row of the free-stuff screen that holds small cells side by side: the consumables for a video, or the links.
-- Its cells flow on into further rows, three to a row, from its top left corner, which is where its object stands.
return ui.box "SmallRow" { size = { 300, 1 }, pivot = "TopLeft", at = { -150, 0 }, layer = "2DGUI",
  TableLayout { _horizontalPadding = 6, _verticalPadding = 8 },
}
