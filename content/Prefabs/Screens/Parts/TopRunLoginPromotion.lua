-- The panel that the tournament screens put under the player's own row while the player is logged out of the social
-- network: it asks the player to join and logs in from its own button.
return promotions.panel "TopRunLoginPromotion" { size = { 280, 104 }, layer = "2DGUI",
  button = promotions.online_button,
}
