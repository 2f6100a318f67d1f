-- The friends lists' invitation to log in to the social network, with the reward character beside it. The list's
-- click action logs in; should that end in an error, the bar beneath takes the panel's place.
local SIZE = { 280, 104 }

return ui.box "FriendsLoginPromotion" { size = SIZE, layer = "2DGUI",
  promotions.panel "FacebookPromotion" { size = SIZE, inset = 0, logo = true, button = promotions.friends_button,
    reconnect = "Reconnect" },
  promotions.reconnect "Reconnect" { size = SIZE, inset = 0 },
}
