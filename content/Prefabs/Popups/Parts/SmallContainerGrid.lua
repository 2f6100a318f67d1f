-- The row of small store cells that the not-enough-currency popup offers.
return ui.box "SmallContainerGrid" { size = { 250, 130 },
  TableLayout { _horizontalPadding = 8 },
}
