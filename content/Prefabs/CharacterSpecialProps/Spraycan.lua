-- The painter's can from the runner's menu clip, held in the right hand without its mist, for the outfits that leave
-- their mark.

offer("special prop", "Spraycan")

return use "Characters/Props/SprayCan" {
  name = "Spraycan",
  Spraycan {},
  edit "Can" { remove "Mist" },
}
