-- The picture of a friend or player who has none of their own, in the friends and tournament lists: the placeholder
-- face, drawn three pixels a unit so that it stays sharp on the largest phones.
return native.texture { svg = require("sprites.social").avatar_dummy, scale = 3 }
