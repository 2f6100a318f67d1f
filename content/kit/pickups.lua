-- The pickups that spawn points on the track receive, and the spawn points themselves.
--
--     return pickups.look("Key", { shapes.torus { ... }, ... })       -- in Prefabs/Pickups/
--     return letters.look("LetterHuntDaily", tile, DailyLetterPickup, emblem, style)
--     return pickups.spawn_point()
--
-- A look turns on its "Spin" child, each pickup with a shape of its own, all of it lit by nothing but its colours so
-- that pickups stand out with the coins as the brightest things on the track. Its root carries the track object that
-- the spawn point switches on when the pickup spawns, which starts the turning.

local pickups = {}

pickups.LIFT = 6 -- From what a pickup floats over to its middle: about the runner's chest, a little above the coins.
pickups.REACH = 5 -- Radius of the volume that the runner's trigger must touch to collect it.

-- Every part glows, and a darker rim is drawn by a slightly larger part of the same shape behind it where a shape
-- needs one.
local function glowing(parts)
  for _, part in ipairs(parts) do
    part.glows = true
  end
  return parts
end

-- The material of every pickup's halo. The pickups are the same templates in every theme, so each theme names this
-- one as its gold glow, and the theme that is shown tints it.
pickups.HALO = "Themes/Zemlin/Works/GlowGold"

-- A flat halo in the theme's glow colour, brighter within three quarters of its radius, facing along z. Every halo of
-- one radius shares its mesh and material, so that all of them on screen are one draw. Flat cones are discs of one face
-- each way, and the two faces of each count twice over.
function pickups.halo(radius)
  local function disc(reach, alpha)
    return shapes.cone {
      radius = reach, height = 0, sides = 16, turn = { 90, 0, 0 }, color = palette.fade(palette.cream, alpha),
      glows = true,
    }
  end
  return object "Glow" {
    Glow {},
    MeshRenderer {
      materials = { pickups.HALO },
      mesh = shapes.mesh { disc(radius * 0.75, 0.15), disc(radius, 0.075) },
    },
  }
end

-- The mystery power-up's orb in two crossed rings, `size` times the pickup's, its middle `lift` over the origin.
function pickups.mystery_orb(size, lift)
  local at = { 0, lift or 0, 0 }
  return {
    shapes.sphere { radius = 2 * size, sides = 12, at = at, color = palette.lavender, top = palette.white },
    shapes.torus { radius = 3 * size, thickness = 0.35 * size, sides = 14, steps = 5, at = at, turn = { 60, 0, 0 },
      color = palette.amethyst },
    shapes.torus { radius = 3 * size, thickness = 0.35 * size, sides = 14, steps = 5, at = at, turn = { -60, 0, 0 },
      color = palette.bubblegum },
  }
end

-- `more` adds to the look: { root = components and objects beside the track object, spin = what turns with the shape }.
function pickups.look(name, parts, tilt, more)
  more = more or {}
  return object(name) {
    layer = "Pickup",
    TrackObject {},
    PickupRotate { _target = ref "Spin", _localEuler = tilt or { 0, 1, 0 } },
    more.root or {},
    object "Spin" {
      MeshRenderer { materials = { material.solid() }, mesh = shapes.mesh { sun = 0.6, glowing(parts) } },
      more.spin or {},
    },
    -- A little behind the pickup as the camera sees it: the halo does not spin, so the pickup turns in front of it.
    pickups.halo(6.5) { at = { 0, 0, 3 } },
  }
end

-- A free-standing or chunk spawn point: its trigger on the "Pickup" layer, and the parent of the pickup's look.
function pickups.spawn_point(options)
  options = options or {}
  return object(options.name or "PickupSpawnPoint") {
    layer = "Pickup",
    TrackObject {},
    PickupSpawnPoint {
      _pickupParent = ref "Visual",
      _spawnPointHeight = options.height or "OnGround",
      _spawnPointDifficulty = options.difficulty or "Easy",
    },
    SphereCollider { isTrigger = true, radius = pickups.REACH },
    object "Visual" {},
  }
end

return pickups
