-- The column that holds the store's limited deals: the wide cells and the table of small ones, one under another.
return ui.box "LimitedDealsContainer" { size = { 300, 1 },
  VerticalLayout { alignment = "Down", padding = 0 },
}
