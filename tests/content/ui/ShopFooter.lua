-- The store footer's titles, filled in when it is enabled.
return ui.box "ShopFooter" {
  size = { 320, 60 },
  ShopFooter {
    menuButtonLabel = ref("Menu", Label),
    boostsButtonLabel = ref("Boosts", Label),
    storeButtonLabel = ref("Store", Label),
  },
  ui.label "Menu" { text = "" },
  ui.label "Boosts" { text = "" },
  ui.label "Store" { text = "" },
}
