-- A speed board's menu streaks: a trail-like strip that shows only during the speed move, and sparkles that make
-- way for it.

return object "SpeedStreaks" {
  SpeederFXMenu { _renderes = { ref("Streak", MeshRenderer) }, _particleSystems = { ref("Sparkles", ParticleEmitter) } },
  object "Streak" {
    MeshRenderer { mesh = shapes.mesh { shapes.box { size = { 0.5, 0.1, 20 }, color = palette.sky }, sun = 0 }, materials = { material.lit() } },
  },
  object "Sparkles" { ParticleEmitter {} },
}
