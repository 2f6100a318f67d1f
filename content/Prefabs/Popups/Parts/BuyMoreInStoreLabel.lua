-- A one-line note under a popup's answer. Outside a run a tap on it leads to the store, and it is underlined.
return ui.box "BuyMoreInStoreLabel" { size = { 240, 32 }, touch = true,
  BuyMoreInStoreLabelHelper { _buyMoreInStoreLabel = ref("Note", Label) },
  Button { onClick = { call(ref(".", BuyMoreInStoreLabelHelper), "Clicked") } },
  ui.label "Note" { style = "note", text = "Buy more in the store", markup = true, size = { 240, 18 }, maxLines = 1 },
}
