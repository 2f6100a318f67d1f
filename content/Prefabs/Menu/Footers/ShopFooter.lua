-- The footer of the store's screens: back to the menu, boosts, free stuff and the store.

return footers.bar "ShopFooter" {
  footers.handler({ "Menu", "Boosts", "EarnCoins", "Store" }, { shopDailyGift = ref "Buttons/Store/DailyGift" }),
  ShopFooter {
    menuButtonLabel = footers.title "Menu", boostsButtonLabel = footers.title "Boosts",
    earnCoinsButtonLabel = footers.title "EarnCoins", storeButtonLabel = footers.title "Store",
    storeCoolDealSingleLineLabel = ref("Buttons/Store/Deal/Label", Label),
  },
  footers.menu_button(),
  footers.button "Boosts" { kind = "Footer_shop", screen = "UpgradeScreen", icon = "icon_boosts", title = "Boosts",
    report = "Boosts" },
  footers.button "EarnCoins" { kind = "Footer_shop", screen = "FreeStuffScreen", icon = "icon_earn",
    title = "Free Stuff", report = "Earn coins",
    footers.sticker "Breadcrumb" { location = "earnCoinsFooterButton" },
  },
  footers.button "Store" { kind = "Footer_shop", screen = "StoreScreen", icon = "icon_store", title = "Store",
    report = "Store",
    -- While the daily gift waits, on the screens that lead to the store.
    ui.sprite "DailyGift" { sprite = "breadcrumb_sticker", color = palette.sun, size = { 20, 20 }, pin = "TopRight",
      at = { 4, 6 }, depth = 7, active = false,
      ui.sprite "Gift" { sprite = "gift", color = palette.mahogany, size = { 14, 14 }, depth = 8 },
    },
    -- The store shows it while it runs a deal.
    ui.rounded "Deal" { radius = 6, color = palette.ruby, size = { 44, 14 }, pin = "Top", at = { 0, 6 }, depth = 6,
      active = false,
      ui.label "Label" { style = "number", fontSize = 11, text = "Deal!", size = { 40, 12 }, depth = 7 },
    },
  },
}
