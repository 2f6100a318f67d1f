-- What the cars and barriers look like unless the theme gives its own: one look for each car template and each kind
-- of barrier.
return resources(track.looks())
