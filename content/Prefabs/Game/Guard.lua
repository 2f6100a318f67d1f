-- The guard and his dog, who chase the runner a few metres behind, close in when she stumbles and grab her at the end.
return object "Enemies" {
  layer = "Guard",
  runner.guard(),
  -- The chase: boots and paws, which the guard fades in as he closes in.
  SoundSource { clip = "Sounds/Guard/Chase", loops = true },
  use "Enemies/EnemiesRig" {
    EnemiesRig { _guardAnimation = ref("Guard", ClipPlayer), _dogAnimation = ref("Dog", ClipPlayer) },
  },
}
