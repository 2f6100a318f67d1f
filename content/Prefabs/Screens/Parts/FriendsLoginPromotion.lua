-- The friends lists' invitation to log in to the social network, with the reward character beside it. The list's
-- click action logs in; should that end in an error, the bar beneath takes the panel's place.
return promotions.friends_promotion "FriendsLoginPromotion" { layer = "2DGUI" }
