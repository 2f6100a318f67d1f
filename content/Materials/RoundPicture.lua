-- The one material of the players' profile pictures in the friends and tournament lists, which cuts each to its disc.
return material.round_picture()
