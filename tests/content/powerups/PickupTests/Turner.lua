-- A visual that turns with the default speed and phase.
return object "Turner" {
  TrackObject {},
  PickupRotate { _target = ref "Spin" },
  object "Spin" {},
}
