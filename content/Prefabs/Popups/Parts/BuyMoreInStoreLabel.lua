-- A one-line note under a popup's answer.
return ui.label "BuyMoreInStoreLabel" { style = "note", text = "Buy more in the store", size = { 240, 18 },
  maxLines = 1, BuyMoreInStoreLabelHelper { _buyMoreInStoreLabel = ref(".", Label) } }
