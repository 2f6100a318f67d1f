-- A table of small store cells, three to a row. Its cells go into "Cells", whose origin is the table's top left.
return ui.box "SmallContainerTable" { size = { 300, 1 },
  object "Cells" { at = { -150, 0 }, TableLayout { _contentArea = ref("SmallContainerTable", Widget),
    _horizontalPadding = 6, _verticalPadding = 6 } },
}
