-- The TV sign on a ready video button. It nods while ready, and holds still while its cell's "Pause" flag is up.
return ui.sprite "TV" { sprite = "sign_tv", size = { 22, 22 }, depth = 8,
  StateAnimator {
    states = {
      { name = "Nodding", clip = "Prefabs/FreeStuff/TVWobble", exits = { { to = "Still", flag = "Pause", flagValue = true } } },
      { name = "Still", exits = { { to = "Nodding", flag = "Pause", flagValue = false } } },
    },
  },
}
