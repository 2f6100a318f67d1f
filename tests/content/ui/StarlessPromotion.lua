-- A log-in promotion with no places for stars and no logo.
return ui.box "StarlessPromotion" { size = { 268, 104 }, layer = "2DGUI",
  FacebookLoginPromotion { _title = ref("Title", Label), _subtitle = ref("Subtitle", Label),
    _starPrefab = "Prefabs/Screens/Parts/PromotionStar" },
  ui.label "Title" { style = "title", text = "Stays", size = { 240, 24 } },
  ui.label "Subtitle" { style = "light", text = "As it was", size = { 240, 18 }, at = { 0, -20 } },
}
