-- The row of small store cells that the not-enough-currency popup offers. Its table puts the first cell's top left
-- corner at the grid's origin, so the grid hangs from its top edge, as tall as a cell; the popup stands the row in
-- the middle of its column.
return ui.box "SmallContainerGrid" { size = { 96, 128 }, pivot = "Top",
  TableLayout { _horizontalPadding = 8 },
}
