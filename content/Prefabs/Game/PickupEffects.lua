-- What the runner shows and plays as it takes coins and pickups: a quick spinning star for a coin, a larger burst of
-- rays for a power-up, each faded from white to nothing, and a shower of sparks in a random colour for a hunt token.
-- It rides at chest height. Both flashes stay smaller than the runner and behind her, so that neither washes her out:
-- the coin's star flashes at every coin of a line, and the power-up's burst comes as a flight lifts her toward the
-- camera. The coin magnet carries the coin's star off to each coin that it pulls in.

local FLASH = material.additive {}
-- Units from the effects' place, 3 toward the camera, to the flashes' place: with the 1.2 that each flash rests ahead
-- of it, 2.7 behind the runner's middle, as far as her back and a bit.
local FLASH_BEHIND = 4.5

-- Rises from nothing to a little over full size, still growing as it fades.
local COIN_GROWTH = { keys = { { 0, 0.4, 3, 3 }, { 0.5, 1.1, 1, 1 }, { 1, 1.3, 0.2, 0.2 } } }
local POWERUP_GROWTH = { keys = { { 0, 0.3, 4, 4 }, { 0.4, 1.1, 1, 1 }, { 1, 1.35, 0.3, 0.3 } } }

-- Thin, so that it reads as a flat flash; it faces the camera, which follows from behind.
local function star(tips, radius, inner, color)
  return shapes.mesh {
    sun = 0,
    shapes.extrusion { outline = shapes.star(tips, radius, inner), depth = 0.05, color = color, glows = true },
  }
end

local function flash(name, position, mesh)
  return object(name) {
    at = position,
    MeshRenderer { enabled = false, materials = { FLASH }, mesh = mesh },
  }
end

-- The climb of the chime: a major pentatonic scale over an octave and a third, in semitones above an
-- octave below pitch 1, so that the first entry plays at 1 and the last at about 2.5, near the highest a voice takes.
local SCALE = { 12, 14, 16, 19, 21, 24, 26, 28 }

return object "PickupEffects" {
  at = { 0, 7, -3 },
  CharacterPickupParticles {
    CoinEFX = ref "CoinEFX", PowerUpEFX = ref "PowerUpEFX", master = ref ".",
    CoinPickup = sound.play("Coins/Coin", { 0.4, 0.55 }),
    PowerUpPickup = sound.play("Powerups/Pickup", { 0.7, 0.8 }),
    pentatonicScale = SCALE,
    -- In flight every coin climbs a little further, up to an octave over 48 coins.
    compressCurve = { keys = { { 0, 0, 1, 1 }, { 1, 1, 1, 1 } } },
    coinEffect = { target = ref "CoinEFX", duration = 0.12, scaleCurve = COIN_GROWTH },
    powerupEffect = { target = ref "PowerUpEFX", duration = 0.3, scaleCurve = POWERUP_GROWTH },
  },
  HuntTokenCollectVFXManager { _effect = ref "HuntTokenBurst" },

  -- Each flash rests 1.2 ahead of its place, which lies behind the runner's back.
  object "CoinFlashPlace" {
    at = { 0, 0, FLASH_BEHIND },
    flash("CoinEFX", { 0, 0, 1.2 }, star(6, 2.4, 0.85, palette.sun)),
  },
  object "PowerUpFlashPlace" {
    at = { 0, 0, FLASH_BEHIND },
    flash("PowerUpEFX", { 0, 1, 1.2 }, star(12, 2.5, 0.85, palette.glow)),
  },

  object "HuntTokenBurst" {
    turn = { -90, 0, 0 },
    particles.burst {
      material = material.puff {},
      count = 24,
      lifetime = { 0.4, 0.7 },
      startSpeed = { 18, 36 },
      startSize = { 1.2, 2.6 },
      colorOverLife = particles.FADE_OUT,
      sizeOverLife = particles.POP,
    },
    HuntTokenCollectVFXColorCycle {
      _colorEntries = {
        { _minColor = palette.sun, _maxColor = palette.orange },
        { _minColor = palette.bubblegum, _maxColor = palette.amethyst },
        { _minColor = palette.turquoise, _maxColor = palette.push },
        { _minColor = palette.lime, _maxColor = palette.spring },
      },
    },
  },
}
