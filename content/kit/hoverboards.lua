-- Every board, one row each, and what a row makes: the board's template at "Prefabs/HoverboardAssets/<id>", its model
-- at "Prefabs/HoverboardAssets/Models/<model>", and its set-up for the menus' previews (`hoverboards.SETUPS`).
--
-- A row names the board (`id`, as Boards.BoardId names it), its model (the catalogue's model name), the ability of its
-- own set (`ability`, from the board's description in the catalogue) and those of its themes in their UI order
-- (`themes`, as HoverboardThemes has them); a board with a look-only theme names the `trail` that the theme leaves
-- (one of `TRAILS`), one with a teleport theme may name its own flash (`teleport`, one of `TELEPORTS`), and one with
-- `lightning` crackles on landing. Its look is a `shape`, colours (`base`, `top`, `accent`, `glow`) and
-- `deco`, a list of what stands on or hangs under the deck:
--
--     { id = "miami", model = "Miami", trail = "pink", themes = { "Vanity", "Glider" },
--       shape = "surf", base = "bubblegum", top = "turquoise", accent = "sun", deco = { "stripe", "palm" } }
--
-- The deck's top lies at y = 0, where the runner's soles are; its nose points along +z.

local hoverboards = {}

local sphere, box, cylinder, cone, torus, capsule = shapes.sphere, shapes.box, shapes.cylinder, shapes.cone, shapes.torus, shapes.capsule

local MODELS = "Prefabs/HoverboardAssets/Models/"
local ABILITY_PARTS = MODELS .. "Abilities/"

-- Decks. Each answers its shapes and the half length and half width that the decoration fits in.
local DECKS = {
  deck = function(look)
    local radius, middle = 1.9, 7.2
    return {
      box { size = { 2 * radius, 0.5, middle }, bevel = 0.2, at = { 0, -0.3, 0 }, color = look.base },
      shapes.group { mirror = "z", cylinder { radius = radius, height = 0.5, bevel = 0.2, sides = 20, at = { 0, -0.3, middle / 2 }, color = look.base } },
    }, 5.5, 1.9
  end,
  surf = function(look)
    return {
      sphere { radius = 1, sides = 20, scale = { 2.1, 0.28, 6.6 }, at = { 0, -0.3, 0.3 }, color = look.base },
      box { size = { 0.12, 0.9, 1.4 }, bevel = 0.05, at = { 0, -0.9, -4.8 }, color = look.accent },
    }, 6, 2
  end,
  snow = function(look)
    return {
      box { size = { 4.6, 0.4, 8.4 }, bevel = 0.18, at = { 0, -0.3, 0 }, color = look.base },
      shapes.group { mirror = "z", cylinder { radius = 2.3, height = 0.4, bevel = 0.18, sides = 20, at = { 0, -0.1, 4.3 }, turn = { -14, 0, 0 }, color = look.base } },
      shapes.group { mirror = "z", box { size = { 1.7, 0.5, 1.2 }, bevel = 0.2, at = { 0, 0.1, 1.8 }, color = look.accent } },
    }, 6, 2.3
  end,
  skate = function(look)
    return {
      box { size = { 3.0, 0.4, 8.6 }, bevel = 0.18, at = { 0, -0.3, 0 }, color = look.base },
      shapes.group { mirror = "z", box { size = { 3.0, 0.4, 2.0 }, bevel = 0.18, at = { 0, 0.05, 5.0 }, turn = { -18, 0, 0 }, color = look.base } },
      shapes.group { mirror = "z", cylinder { radius = 0.5, height = 0.5, at = { 1.3, -1.0, 3.6 }, turn = { 0, 0, 90 }, mirror = "x", color = look.accent } },
    }, 5.5, 1.5
  end,
  disc = function(look)
    return {
      sphere { radius = 1, sides = 24, scale = { 3.4, 0.35, 4.6 }, at = { 0, -0.35, 0 }, color = look.base },
      torus { radius = 3.0, thickness = 0.35, scale = { 1, 1, 1.35 }, at = { 0, -0.35, 0 }, color = look.accent },
    }, 4.4, 3
  end,
  wing = function(look)
    return {
      box { size = { 2.4, 0.5, 10 }, bevel = 0.2, at = { 0, -0.3, 0 }, color = look.base },
      shapes.group { mirror = "x", box { size = { 3.2, 0.25, 3.4 }, bevel = 0.1, at = { 2.3, -0.35, -2.5 }, turn = { 0, -28, 4 }, color = look.accent } },
      cone { radius = 1.2, height = 1.6, at = { 0, -0.3, 5.6 }, turn = { 90, 0, 0 }, color = look.base },
    }, 5.5, 1.2
  end,
}

-- What stands on the deck or hangs under it.
local DECO = {
  stripe = function(look, long) return { box { size = { 0.9, 0.08, 2 * long - 2 }, at = { 0, -0.03, 0 }, color = look.top } } end,
  twin_stripes = function(look, long, wide) return { shapes.group { mirror = "x", box { size = { 0.4, 0.08, 2 * long - 2 }, at = { wide * 0.45, -0.03, 0 }, color = look.top } } } end,
  spots = function(look, long) return { shapes.group { mirror = "z", cylinder { radius = 1.0, height = 0.1, sides = 16, at = { 0, -0.02, long - 1.6 }, color = look.top } } } end,
  star = function(look)
    return { shapes.group { shapes.around { count = 5, cone { radius = 0.45, height = 1.3, at = { 0, 0, 0.7 }, turn = { 90, 0, 0 }, scale = { 1, 1, 0.15 } } }, color = look.top },
      cylinder { radius = 0.55, height = 0.1, sides = 10, color = look.top } }
  end,
  dots = function(look, long, wide)
    local dots = {}
    for step = -2, 2 do
      table.insert(dots, sphere { radius = 0.32, scale = { 1, 0.3, 1 }, at = { (step % 2 == 0 and 0.45 or -0.45) * wide, 0, step * long * 0.33 }, color = look.top })
    end
    return dots
  end,
  checks = function(look, long, wide)
    local squares = {}
    for row = -3, 3 do
      for column = -1, 1 do
        if (row + column) % 2 == 0 then
          table.insert(squares, box { size = { wide * 0.55, 0.08, long * 0.25 }, at = { column * wide * 0.55, -0.02, row * long * 0.25 }, color = look.top })
        end
      end
    end
    return squares
  end,
  flame = function(look, long)
    return {
      shapes.group { mirror = "x", cone { radius = 0.5, height = 3.2, at = { 0.6, -0.02, long * 0.35 }, turn = { 90, 0, 0 }, scale = { 1, 1, 0.15 }, color = look.top } },
      cone { radius = 0.7, height = 4, at = { 0, -0.02, long * 0.2 }, turn = { 90, 0, 0 }, scale = { 1, 1, 0.15 }, color = look.accent },
    }
  end,
  fin = function(look, long) return { box { size = { 0.2, 1.6, 1.8 }, bevel = 0.08, at = { 0, 0.8, -long + 1.2 }, turn = { -20, 0, 0 }, color = look.accent } } end,
  spoiler = function(look, long)
    return {
      box { size = { 3.4, 0.18, 0.9 }, bevel = 0.06, at = { 0, 1.3, -long + 0.8 }, color = look.accent },
      shapes.group { mirror = "x", box { size = { 0.18, 1.3, 0.4 }, at = { 1.2, 0.65, -long + 0.8 }, color = look.accent } },
    }
  end,
  eyes = function(look, long)
    return {
      shapes.group { mirror = "x", sphere { radius = 0.55, at = { 0.75, 0.25, long - 1.2 }, color = palette.white },
        sphere { radius = 0.25, at = { 0.8, 0.45, long - 0.8 }, color = palette.stroking } },
    }
  end,
  teeth = function(look, long)
    local teeth = {}
    for step = -2, 2 do
      table.insert(teeth, cone { radius = 0.25, height = 0.6, at = { step * 0.5, -0.7, long - 0.3 }, turn = { 180, 0, 0 }, color = palette.white })
    end
    return teeth
  end,
  skull = function(look)
    return {
      sphere { radius = 1.1, scale = { 1, 0.2, 1.1 }, at = { 0, 0, 0.4 }, color = look.top },
      shapes.group { mirror = "x", cylinder { radius = 0.3, height = 0.1, at = { 0.42, 0.12, 0.6 }, color = palette.stroking } },
    }
  end,
  leaf = function(look, long)
    return { sphere { radius = 1, scale = { 0.9, 0.12, 2.2 }, at = { 0, 0, long * 0.25 }, color = look.top }, box { size = { 0.12, 0.1, 4 }, at = { 0, 0.1, long * 0.2 }, color = look.accent } }
  end,
  handlebar = function(look, long)
    return {
      cylinder { radius = 0.22, height = 6, at = { 0, 3, long - 1.5 }, color = look.accent },
      cylinder { radius = 0.22, height = 3.4, at = { 0, 6, long - 1.5 }, turn = { 0, 0, 90 }, color = look.accent },
      shapes.group { mirror = "x", cylinder { radius = 0.3, height = 0.8, at = { 1.6, 6, long - 1.5 }, turn = { 0, 0, 90 }, color = look.top } },
    }
  end,
  ears = function(look, long) return { shapes.group { mirror = "x", sphere { radius = 0.7, scale = { 1, 1, 0.4 }, at = { 1.1, 0.6, long - 1.0 }, color = look.accent } } } end,
  beak = function(look, long) return { cone { radius = 0.8, height = 1.8, at = { 0, -0.2, long + 0.6 }, turn = { 90, 0, 0 }, color = look.accent } } end,
  tail = function(look, long)
    return { cone { radius = 0.6, height = 3.0, at = { 0, 0.1, -long - 1.0 }, turn = { -90, 0, 0 }, scale = { 1, 1, 0.3 }, color = look.accent } }
  end,
  heart = function(look)
    return { shapes.group { mirror = "x", sphere { radius = 0.75, scale = { 1, 0.15, 1 }, at = { 0.5, 0, 0.4 }, color = look.top } }, cone { radius = 1.05, height = 1.3, at = { 0, 0, -0.5 }, turn = { -90, 0, 0 }, scale = { 1, 1, 0.12 }, color = look.top } }
  end,
  bolt = function(look)
    return {
      box { size = { 0.6, 0.1, 2.6 }, at = { 0.3, 0, 1.0 }, turn = { 0, 25, 0 }, color = look.top },
      box { size = { 0.6, 0.1, 2.6 }, at = { -0.3, 0, -1.0 }, turn = { 0, 25, 0 }, color = look.top },
    }
  end,
  flower = function(look)
    return { shapes.group { shapes.around { count = 5, sphere { radius = 0.55, scale = { 1, 0.2, 1 }, at = { 0, 0, 0.75 } } }, color = look.top }, sphere { radius = 0.45, scale = { 1, 0.3, 1 }, color = look.accent } }
  end,
  ring = function(look) return { torus { radius = 1.3, thickness = 0.3, scale = { 1, 0.3, 1 }, at = { 0, 0, 0 }, color = look.top } } end,
  rails = function(look, long, wide) return { shapes.group { mirror = "x", capsule { radius = 0.2, height = 2 * long - 1, turn = { 90, 0, 0 }, at = { wide + 0.1, -0.3, 0 }, color = look.accent } } } end,
  lamps = function(look, long) return { shapes.group { mirror = "x", sphere { radius = 0.35, at = { 0.9, -0.2, long + 0.1 }, color = look.glow, glows = true } } } end,
  crown = function(look)
    local points = {}
    for step = -2, 2 do
      table.insert(points, cone { radius = 0.35, height = 1.0, at = { step * 0.55, 0.5, 0 }, color = look.accent })
    end
    table.insert(points, box { size = { 3, 0.4, 0.5 }, at = { 0, 0.15, 0 }, color = look.accent })
    return points
  end,
  stem = function(look, long) return { cylinder { radius = 0.3, height = 1, at = { 0, 0.5, long - 0.8 }, color = palette.christi }, sphere { radius = 0.5, scale = { 1.4, 0.3, 0.8 }, at = { 0.6, 0.9, long - 0.8 }, color = palette.grass } } end,
}

-- Glowing pads underneath, which every board has: they say that it hovers.
local function pads(look, long)
  return shapes.group { mirror = "z", cylinder { radius = 0.8, height = 0.3, sides = 12, at = { 0, -0.7, long - 1.6 }, color = look.glow, glows = true } }
end

local function colours(row)
  local function pick(value, fallback)
    value = value or fallback
    return type(value) == "string" and palette[value] or value
  end
  return { base = pick(row.base, "sun"), top = pick(row.top, "teal"), accent = pick(row.accent, "ruby"), glow = pick(row.glow, "turquoise") }
end

local function model(row)
  local look = colours(row)
  local deck = DECKS[row.shape or "deck"] or error(row.id .. ": no deck is shaped '" .. row.shape .. "'.")
  local parts, long, wide = deck(look)
  table.insert(parts, pads(look, long))
  for _, name in ipairs(row.deco or {}) do
    local build = DECO[name] or error(row.id .. ": no decoration is called '" .. name .. "'.")
    table.insert(parts, build(look, long, wide))
  end
  return MeshRenderer { mesh = shapes.mesh { parts, sun = 0 }, materials = { material.lit() } }, look
end

-- Lightning that crackles out of both sides of a board: in runs when it lands from a jump, in the menus now and then.
-- The menus draw only the root of a preview model on their layer, so the bolts of a preview carry it themselves.
local BOLT_LIGHT = material.additive { tint = "#FFFFFF" }

local function bolts(look, layer)
  local list = {}
  for index, side in ipairs { -1, 1 } do
    local zigzag = {}
    for step = 1, 3 do
      zigzag[step] = box { size = { 0.3, 0.3, 2.4 }, at = { side * (1.4 + 1.1 * step), 0.2, 3 - 1.5 * step }, turn = { 0, side * (step % 2 == 0 and -40 or 40), 0 }, color = look.glow, glows = true }
    end
    list[index] = object("Bolt" .. index) { layer = layer, MeshRenderer { mesh = shapes.mesh { sun = 0, zigzag }, materials = { BOLT_LIGHT } } }
  end
  return list
end

local function board_model(row)
  local renderer, look = model(row)
  if not row.lightning then
    return object(row.model) { renderer }
  end
  return object(row.model) { renderer, object "Lightning" { LightningEffectTrigger { _duration = 0.3 }, table.unpack(bolts(look)) } }
end

local function preview_model(row)
  local renderer, look = model(row)
  return object(row.model .. "Preview") {
    renderer,
    object "Lightning" { layer = "3DGUI", MenuLightningEffect { _duration = 0.25, _minDelay = 1, _maxDelay = 3 }, table.unpack(bolts(look, "3DGUI")) },
  }
end

-- What each ability adds to a board that gets it from a theme, shared by all boards.
local ABILITY_LOOKS = {
  Jumper = function()
    return { shapes.group { mirror = "z", shapes.group { mirror = "x", cylinder { radius = 0.45, height = 1.2, at = { 1.1, -1.2, 3.2 }, color = palette.chrome }, torus { radius = 0.5, thickness = 0.2, at = { 1.1, -1.0, 3.2 }, color = palette.ruby } } } }
  end,
  Lowrider = function() return { shapes.group { mirror = "x", box { size = { 0.3, 0.5, 8 }, bevel = 0.1, at = { 2.0, -0.6, 0 }, color = palette.amethyst } } } end,
  HighSpeed = function() return { shapes.group { mirror = "x", cylinder { radius = 0.55, top_radius = 0.4, height = 1.6, at = { 1.0, -0.5, -5.2 }, turn = { 90, 0, 0 }, color = palette.iron }, cylinder { radius = 0.4, height = 0.2, at = { 1.0, -0.5, -6.05 }, turn = { 90, 0, 0 }, color = palette.dutch, glows = true } } } end,
  Speed = function() return { cylinder { radius = 0.6, top_radius = 0.45, height = 1.8, at = { 0, -0.6, -5.3 }, turn = { 90, 0, 0 }, color = palette.rock }, cylinder { radius = 0.45, height = 0.2, at = { 0, -0.6, -6.25 }, turn = { 90, 0, 0 }, color = palette.yolk, glows = true } } end,
  DoubleJump = function() return { shapes.group { mirror = "x", sphere { radius = 0.6, scale = { 1, 0.7, 1.4 }, at = { 1.6, -0.8, 0 }, color = palette.push }, cylinder { radius = 0.3, height = 0.2, at = { 1.6, -1.25, 0 }, color = palette.sky, glows = true } } } end,
  Glider = function() return { box { size = { 3.6, 0.3, 0.9 }, bevel = 0.1, at = { 0, -0.55, -1.0 }, color = palette.chrome } } end,
  Teleport = function() return { shapes.group { mirror = "z", torus { radius = 1.2, thickness = 0.22, at = { 0, -0.9, 2.6 }, color = palette.lavender, glows = true } } } end,
  Vanity = function() return { cylinder { radius = 0.9, height = 0.14, sides = 5, at = { 0, 0.05, -3.8 }, color = palette.sun, glows = true } } end,
}

-- The trails that a board's look-only theme leaves, by the name that the theme's description gives them: what the
-- particles are drawn with, their colours and their size in units.
local TRAILS = {
  star = { material = "spark", colors = { "glow", "sun", "white" }, size = { 2.2, 4 } },
  pink = { material = "puff", colors = { "bubblegum", "pink" }, size = { 3.5, 6 } },
  snow = { material = "puff", colors = { "white", "cloud", "sky" }, size = { 1.5, 3 } },
  egg = { material = "puff", colors = { "cream", "sun", "white" }, size = { 2.5, 4.5 } },
  flower = { material = "spark", colors = { "pink", "bubblegum", "sun" }, size = { 2.5, 4.5 } },
  smoke = { material = "puff", colors = { "smoke", "pigeon", "cloud" }, size = { 5, 8.5 } },
  bubble = { material = "puff", colors = { "sky", "turquoise", "white" }, size = { 2, 4 } },
  music = { material = "spark", colors = { "lavender", "grape", "sun" }, size = { 2.5, 4 } },
  spark = { material = "spark", colors = { "yolk", "orange", "glow" }, size = { 1.2, 2.5 } },
}
local EFFECTS = MODELS .. "Effects/"

local function trail_emitter(kind, options)
  local look = TRAILS[kind]
  local colors = {}
  for index, name in ipairs(look.colors) do
    colors[index] = palette[name] or error("the " .. kind .. " trail: no colour is called '" .. name .. "'.")
  end
  local emitter = {
    material = material[look.material] { tint = "#FFFFFF" }, startSize = look.size, startColor = colors,
    colorOverLife = particles.FADE_OUT, sizeOverLife = { 0.6, 1, 0.4 }, playsWhenEnabled = true,
  }
  for key, value in pairs(options) do
    emitter[key] = value
  end
  return particles.stream(emitter)
end

-- In a run the particles stay where they were born, so that the board draws a line behind it along the track; in a
-- menu, where the board stands still, they rise round it, the highest of them, in its longest life, to about the
-- rider's cap, so that none drifts over the name above the rider. The menu's copy is drawn on its root object's
-- layer alone.
local function trail_templates(kind)
  return {
    [EFFECTS .. kind .. "Trail"] = object(kind .. "Trail") {
      object "Particles" {
        at = { 0, 0.3, -4.5 }, turn = { 0, 180, 0 },
        trail_emitter(kind, { rate = 110, lifetime = { 0.25, 0.45 }, startSpeed = { 2, 6 }, shape = "Cone", radius = 1.2, coneAngle = 25, worldSpace = true }),
      },
    },
    [EFFECTS .. kind .. "TrailMenu"] = object(kind .. "TrailMenu") {
      trail_emitter(kind, {
        rate = 16, lifetime = { 0.8, 1.1 }, startSpeed = { 1, 3 }, startSize = { 1.2, 2.2 }, shape = "Sphere", radius = 4, acceleration = { 0, 6, 0 },
        unscaledTime = true,
      }),
    },
  }
end

-- What makes an ability's parts move: the jumper's and the double jumper's thrusters flame and puff on their jumps,
-- and the glider's wings fold out in the air and back in on landing. Clips by name, under `ADDONS`.
local ADDONS = ABILITY_PARTS .. "Motion/"
local FLAME = material.additive { tint = "#FFFFFF" }
local EXHAUST = material.puff { tint = "#FFFFFF" }
-- A type whose name begins in lower case, which a bare name would take for a kit module.
local playThruster = typed "playThruster"

local function thruster(style, places)
  local flames, refs = {}, {}
  for index, at in ipairs(places) do
    local name = "Flame" .. index
    refs[index] = ref(name, MeshRenderer)
    -- The flame hangs from its object's origin, which the clip stretches downward.
    flames[index] = object(name) {
      at = at,
      ClipPlayer { clips = { ADDONS .. "ThrusterFlame" } },
      MeshRenderer {
        mesh = shapes.mesh { sun = 0, cone { radius = 0.42, height = 1.8, at = { 0, -0.9, 0 }, turn = { 180, 0, 0 }, color = palette.yolk, glows = true } },
        materials = { FLAME },
      },
    }
  end
  return {
    playThruster { _jumpStyle = style, _renderes = refs, _clip = ADDONS .. "ThrusterFlame", _particles = ref("Exhaust", ParticleEmitter), thrusterPlayTime = 0.35 },
    object "Exhaust" {
      at = { 0, -1.6, 0 },
      particles.burst {
        material = EXHAUST, count = 16, lifetime = { 0.3, 0.55 }, startSpeed = { 5, 12 }, startSize = { 1.6, 2.8 },
        startColor = { "#FFF6D8", "#FFFFFF" }, colorOverLife = particles.FADE_OUT, sizeOverLife = { 0.5, 1.2, 1.5 },
        worldSpace = true,
      },
    },
    table.unpack(flames),
  }
end

local function wing(name, side)
  -- Hinged at the deck's edge; folded, the clip squeezes it in under the deck.
  return object(name) {
    at = { side * 1.7, -0.5, -1.0 }, scale = { 0.15, 1, 1 },
    MeshRenderer {
      mesh = shapes.mesh { sun = 0, box { size = { 2.8, 0.18, 2.6 }, bevel = 0.08, at = { side * 1.4, 0.1, 0 }, turn = { 0, side * -30, side * 6 }, color = palette.cloud } },
      materials = { material.lit() },
    },
  }
end

local ABILITY_MOTION = {
  Jumper = function() return thruster("Super", { { 1.1, -1.8, 3.2 }, { -1.1, -1.8, 3.2 }, { 1.1, -1.8, -3.2 }, { -1.1, -1.8, -3.2 } }) end,
  DoubleJump = function() return thruster("Double", { { 1.6, -1.3, 0 }, { -1.6, -1.3, 0 } }) end,
  Glider = function()
    return {
      ClipPlayer { clips = { ADDONS .. "GliderOpen", ADDONS .. "GliderClose" } },
      GliderAnimation { _clipOpen = ADDONS .. "GliderOpen", _clipClose = ADDONS .. "GliderClose" },
      wing("WingLeft", -1),
      wing("WingRight", 1),
    }
  end,
}

local function wings(from, to)
  return {
    motion.scale("WingLeft", { { 0, { from, 1, 1 } }, { 8, { to, 1, 1 } } }),
    motion.scale("WingRight", { { 0, { from, 1, 1 } }, { 8, { to, 1, 1 } } }),
  }
end

-- Both wing clips hold their last pose: the wings rest folded at the end of the closing one.
local ADDON_CLIPS = {
  ThrusterFlame = motion.clip("ThrusterFlame", { frames = 12, wrap = "Once" }, {
    motion.scale("", { { 0, { 0.6, 0.2, 0.6 } }, { 3, { 1.1, 1.4, 1.1 } }, { 8, { 1, 1, 1 } }, { 12, { 0.5, 0.1, 0.5 } } }),
  }),
  GliderOpen = motion.clip("GliderOpen", { frames = 8, wrap = "Clamp" }, wings(0.15, 1)),
  GliderClose = motion.clip("GliderClose", { frames = 8, wrap = "Clamp" }, wings(1, 0.15)),
}

-- A teleport theme may bring its own flash in place of the runner's warp (`teleport`, one of `TELEPORTS`): a flock
-- carries the runner across and lets it go in a puff. The vampire board's flock is of bats; the colour-splash board's
-- is of paint blobs, and each of its teleports also gives the board, its splashes and the blobs another colour, from the
-- columns of one texture. The run's copy follows the runner forward and keeps its height; the flock's clip, slowed or
-- sped to the lane change, flies it 20 units aside.
local FLOCK = { { 0, 0, 0 }, { 1.6, 1.4, 1.2 }, { -1.4, 1.0, -1.0 }, { 0.8, -1.2, -1.6 }, { -0.9, 2.2, 1.8 }, { 0.2, 0.8, -2.6 } }
local LANE_WIDTH = 20
local PUFF = material.puff { tint = "#FFFFFF" }

-- The colour splash's colours, side by side; what shows them is white and takes its colour from the first column.
local PAINT_COLOURS = { "lime", "bubblegum", "sun", "turquoise" }
local PAINT_TEXTURE = EFFECTS .. "PaintColours"
local PAINT = material.lit { texture = PAINT_TEXTURE }
local FIRST_COLUMN = { 0.02, 0.02, 1 / #PAINT_COLOURS - 0.04, 0.96 }

local function paint_texture()
  local width = 16 * #PAINT_COLOURS
  local columns = { width, 16 }
  for index, name in ipairs(PAINT_COLOURS) do
    table.insert(columns, svg.rect { x = (index - 1) * 16, y = 0, width = 16, height = 16, fill = palette[name] })
  end
  return native.texture { svg = svg.document(columns), sampling = { repeats = true } }
end

local CREATURES = {
  bat = function()
    local wing = function(side)
      return cone { radius = 0.9, height = 1.8, at = { side * 1.0, 0, 0 }, turn = { 0, 0, side * -90 }, scale = { 1, 1, 0.25 }, color = palette.plum }
    end
    return shapes.mesh { sun = 0, sphere { radius = 0.5, color = palette.stroking }, wing(-1), wing(1), shapes.group { mirror = "x", cone { radius = 0.15, height = 0.4, at = { 0.22, 0.5, 0.1 }, color = palette.stroking } } }, material.lit()
  end,
  blob = function()
    return shapes.mesh { sun = 0, sphere { radius = 0.8, scale = { 1.2, 0.8, 1 }, color = palette.white, uv = FIRST_COLUMN }, sphere { radius = 0.4, at = { 0.8, 0.4, -0.5 }, color = palette.white, uv = FIRST_COLUMN } }, PAINT
  end,
}

-- Each creature beats in its own rhythm while the flock crosses; at the far side they shrink away.
local function flight(name, side)
  local tracks = {
    motion.move("Flock", { { 0, { 0, 0, 0 } }, { 12, { side * LANE_WIDTH, 0, 0 } } }),
    motion.scale("Flock", { { 0, 0.4 }, { 3, 1 }, { 9, 1 }, { 12, 0 } }),
    motion.move("Poof", { { 0, { side * LANE_WIDTH, 0, 0 }, "Hold" }, { 12, { side * LANE_WIDTH, 0, 0 } } }),
  }
  for index = 1, #FLOCK do
    local beat = index % 2 == 0 and 2 or 0
    table.insert(tracks, motion.turn("Flock/Member" .. index, { { 0, { 0, 0, 30 } }, { 2 + beat, { 0, 0, -30 } }, { 4 + beat, { 0, 0, 30 } }, { 12, { 0, 0, 30 } } }))
  end
  return motion.clip(name, { frames = 12, wrap = "Once" }, tracks)
end

local function puff(colours, options)
  local settings = {
    material = PUFF, count = 18, lifetime = { 0.35, 0.7 }, startSpeed = { 4, 10 }, startSize = { 2.5, 4.5 },
    startColor = colours, colorOverLife = particles.FADE_OUT, sizeOverLife = { 0.6, 1.2, 1.5 }, playsWhenEnabled = true,
  }
  for key, value in pairs(options) do
    settings[key] = value
  end
  return particles.burst(settings)
end

local function teleport(kind, look)
  local left, right = kind .. "FlightLeft", kind .. "FlightRight"
  local function run()
    local mesh, skin = CREATURES[look.creature]()
    local members = {}
    for index, at in ipairs(FLOCK) do
      members[index] = object("Member" .. index) { at = at, MeshRenderer { mesh = mesh, materials = { skin } } }
    end
    local effect = {
      _animation = ref(".", ClipPlayer), _leftAnimationName = left, _rightAnimationName = right, _endPoof = ref "Poof",
      _offset = { 0, 6, 0 }, _reappearDelay = 0.2, colorNumber = look.colours,
    }
    return object(kind .. "Teleport") {
      look.run(effect),
      ClipPlayer { clips = { EFFECTS .. left, EFFECTS .. right } },
      object "Flock" { scale = 0, table.unpack(members) },
      -- Bursts as the flock arrives: a lane change on a teleboard takes about a fifth of a second.
      object "Poof" { puff(look.puff, { startDelay = 0.18 }) },
    }
  end
  -- The menus' puffs: one where the rider vanishes and one where it comes back, used in turn.
  local function menu()
    local function poof(name)
      return object(name) { layer = "3DGUI", EffectPlayer { _effectList = { ref(name .. "/Puff") }, _duration = 0.8 }, object "Puff" { layer = "3DGUI", puff(look.puff, { count = 12, unscaledTime = true }) } }
    end
    local effect = { _poof1 = ref("Poof1", EffectPlayer), _poof2 = ref("Poof2", EffectPlayer), _reappearDelay = 0.2, _offsetDistance = -1, _scale = 0.9, colorNumber = look.colours }
    return object(kind .. "TeleportMenu") { layer = "3DGUI", look.menu(effect), poof "Poof1", poof "Poof2" }
  end
  return { run = run, menu = menu, clips = { [left] = flight(left, -1), [right] = flight(right, 1) }, parts = look.parts }
end

local TELEPORTS = {
  bats = teleport("Bats", {
    creature = "bat", puff = { "#4A3F5C", "#7D6E8F", "#B8A9C9" },
    run = function(effect) effect.colorNumber = nil; return BatTeleboardEffect(effect) end,
    menu = function(effect) effect.colorNumber = nil; return BatTeleboardMenuEffect(effect) end,
  }),
  paint = teleport("Paint", {
    creature = "blob", colours = #PAINT_COLOURS, puff = { palette.lime, palette.bubblegum, palette.sun, palette.turquoise },
    run = ColorTeleboardEffect, menu = ColorTeleboardMenuEffect,
    -- Splashes of paint on the deck, which change colour with every teleport.
    parts = function()
      return object "PaintSplashes" {
        MeshRenderer {
          mesh = shapes.mesh {
            sun = 0,
            shapes.group { mirror = "z", sphere { radius = 1.1, scale = { 1, 0.12, 1.3 }, at = { 0.6, 0.05, 2.8 }, color = palette.white, uv = FIRST_COLUMN } },
            sphere { radius = 0.8, scale = { 1, 0.12, 1 }, at = { -0.7, 0.05, 0 }, color = palette.white, uv = FIRST_COLUMN },
            shapes.group { mirror = "x", sphere { radius = 0.5, at = { 2.2, -0.4, 1.2 }, color = palette.white, uv = FIRST_COLUMN } },
          },
          materials = { PAINT },
        },
      }
    end,
  }),
}

local function set(ability, with_parts, row)
  local made = { ability = ability or "None", modelTemplate = with_parts and ability and ABILITY_LOOKS[ability] and ABILITY_PARTS .. ability or false }
  if ability == "Vanity" then
    local kind = row.trail or error(row.id .. ": a look-only theme needs a `trail`.")
    if not TRAILS[kind] then
      error(row.id .. ": no trail is called '" .. kind .. "'.")
    end
    made.VanityFxTemplate = EFFECTS .. kind .. "Trail"
    made.VanityMenuFxTemplate = EFFECTS .. kind .. "TrailMenu"
  end
  if ability == "Teleport" and with_parts and row.teleport then
    if not TELEPORTS[row.teleport] then
      error(row.id .. ": no teleport is called '" .. row.teleport .. "'.")
    end
    made.ExtraFXTemplate = EFFECTS .. row.teleport .. "Teleport"
    made.ExtraMenuFXTemplate = EFFECTS .. row.teleport .. "TeleportMenu"
    if TELEPORTS[row.teleport].parts then
      made.modelTemplate = ABILITY_PARTS .. row.teleport .. "Teleport"
    end
  end
  return made
end

-- The template of one board: its own set, then one for each theme in the order of the theme's button.
local function template(row)
  local sets = { set(row.ability, false, row) }
  for _, ability in ipairs(row.themes or {}) do
    table.insert(sets, set(ability, true, row))
  end
  -- Every board carries the board's own halves of the runner's moves, so that it follows the rider through them.
  return object(row.id) {
    HoverboardBundle {
      _serializedBoardId = row.id, modelTemplate = MODELS .. row.model, customSets = sets,
      previewModelTemplate = row.lightning and MODELS .. row.model .. "Preview" or nil,
    },
    runner.board_rendering(),
  }
end

-- The hang time and the run of a character on a board in the menus' previews, and how the board is turned there: the
-- turn that the previews give a board they have no set-up for, less the half turn about y that they add to a set-up's.
local PREVIEW_TURN = { 194, 110.5 - 180, 180 }

local function setup(row)
  return {
    name = row.model, eulerAngles = row.turn or PREVIEW_TURN, menuYPosition = row.lift or 0,
    clipHangtime = "Prefabs/Menu/BoardMoves/boardHangtime", clipRun = "Prefabs/Menu/BoardMoves/boardRun",
  }
end

function hoverboards.resources(rows)
  rows = rows or hoverboards.ROWS
  local made, seen = {}, {}
  for _, row in ipairs(rows) do
    if seen[row.model] then
      error(row.id .. ": shares the model '" .. row.model .. "' with " .. seen[row.model] .. ".")
    end
    seen[row.model] = row.id
    made["Prefabs/HoverboardAssets/" .. row.id] = template(row)
    made[MODELS .. row.model] = board_model(row)
    if row.lightning then
      made[MODELS .. row.model .. "Preview"] = preview_model(row)
    end
  end
  for kind, flash in pairs(TELEPORTS) do
    made[EFFECTS .. kind .. "Teleport"] = flash.run()
    made[EFFECTS .. kind .. "TeleportMenu"] = flash.menu()
    for name, clip in pairs(flash.clips) do
      made[EFFECTS .. name] = clip
    end
    if flash.parts then
      made[ABILITY_PARTS .. kind .. "Teleport"] = flash.parts()
    end
  end
  made[PAINT_TEXTURE] = paint_texture()
  for kind in pairs(TRAILS) do
    for path, effect in pairs(trail_templates(kind)) do
      made[path] = effect
    end
  end
  for ability, build in pairs(ABILITY_LOOKS) do
    local parts = { MeshRenderer { mesh = shapes.mesh { build(), sun = 0 }, materials = { material.lit() } } }
    for _, part in ipairs(ABILITY_MOTION[ability] and ABILITY_MOTION[ability]() or {}) do
      table.insert(parts, part)
    end
    made[ABILITY_PARTS .. ability] = object(ability)(parts)
  end
  for name, clip in pairs(ADDON_CLIPS) do
    made[ADDONS .. name] = clip
  end
  return made
end

function hoverboards.setups(rows)
  rows = rows or hoverboards.ROWS
  local list = {}
  for _, row in ipairs(rows) do
    table.insert(list, setup(row))
  end
  return list
end

-- The permanent boards first, then those of the city tours and the seasons, in the catalogue's order.
hoverboards.ROWS = {
  -- A rounded deck in the game's sunny yellow with a teal stripe and red grip spots: the board every player has.
  { id = "normal", model = "Hoverboard", base = "sun", top = "teal", accent = "ruby", deco = { "stripe", "spots" } },
  { id = "bouncer", model = "Jumpboard", ability = "Jumper", shape = "skate", base = "lime", top = "stroking", accent = "chrome", glow = "grape", deco = { "checks", "lamps" } },
  { id = "lowrider", model = "Lowrider", ability = "Lowrider", shape = "wing", base = "plum", top = "bubblegum", accent = "amethyst", glow = "bubblegum", deco = { "twin_stripes", "rails" } },
  { id = "snowboard", model = "Snowboard", themes = { "DoubleJump", "Jumper" }, shape = "snow", base = "cloud", top = "push", accent = "ocean", glow = "sky", deco = { "twin_stripes" } },
  { id = "surfboard", model = "Surfboard", themes = { "Lowrider", "Glider" }, shape = "surf", base = "sand", top = "coral", accent = "teal", deco = { "stripe", "flower" } },
  { id = "theoriginal", model = "Bamboard", themes = { "Teleport", "Jumper" }, base = "ruby", top = "sun", accent = "royale", glow = "sun", deco = { "bolt", "rails" } },
  { id = "starboard", model = "Starboard", trail = "star", themes = { "Vanity", "DoubleJump" }, shape = "disc", base = "royale", top = "sun", accent = "glow", glow = "glow", deco = { "star" } },
  { id = "miami", model = "Miami", trail = "pink", themes = { "Vanity", "Glider" }, shape = "surf", base = "bubblegum", top = "turquoise", accent = "sun", deco = { "twin_stripes", "leaf" } },
  { id = "monster", model = "Monster", themes = { "HighSpeed", "Jumper" }, base = "spring", top = "verdun", accent = "christi", glow = "lime", deco = { "eyes", "teeth", "dots" } },
  { id = "skullfire", model = "SkullFire", themes = { "DoubleJump", "HighSpeed" }, base = "stroking", top = "chrome", accent = "dutch", glow = "orange", deco = { "flame", "skull" } },
  { id = "speedboard", model = "Daredevil", ability = "HighSpeed", shape = "wing", base = "crimson", top = "white", accent = "stroking", glow = "dutch", deco = { "stripe", "spoiler", "lamps" } },
  { id = "treehugger", model = "Treehugger", themes = { "DoubleJump", "Lowrider" }, shape = "skate", base = "timber", top = "grass", accent = "bark", glow = "grape", deco = { "leaf" } },
  { id = "rome", model = "Rome", themes = { "Teleport", "HighSpeed" }, base = "mint", top = "cream", accent = "chrome", glow = "glow", deco = { "handlebar", "lamps" } },
  { id = "greatWhiteWakeboard", model = "GreatWhiteWakeboard", themes = { "HighSpeed", "Glider" }, shape = "surf", base = "pigeon", top = "white", accent = "storm", glow = "scooter", deco = { "fin", "teeth" } },
  { id = "hotrod", model = "HotRod", ability = "Speed", base = "ruby", top = "yolk", accent = "chrome", glow = "dutch", deco = { "flame", "spoiler", "rails" } },
  { id = "teleboard", model = "teleboard", ability = "Teleport", shape = "disc", base = "midnight", top = "lavender", accent = "amethyst", glow = "lavender", deco = { "ring", "dots" } },
  { id = "gliderboard", model = "gliderboard", ability = "Glider", shape = "wing", base = "sky", top = "white", accent = "cloud", glow = "smurf", deco = { "stripe", "tail" } },
  { id = "starterPackBoard01", model = "starterPackBoard01", trail = "music", themes = { "Vanity", "Jumper" }, base = "push", top = "sun", accent = "white", glow = "sun", deco = { "star", "spots" } },
  { id = "jakBoard", model = "jakBoard", themes = { "Glider", "HighSpeed" }, shape = "skate", base = "fox", top = "stroking", accent = "sun", glow = "yolk", deco = { "bolt", "lamps" } },

  { id = "liberty", model = "Liberty", base = "teal", top = "bulbasaur", accent = "sun", deco = { "crown", "star" } },
  { id = "toucan", model = "RioBoard", shape = "surf", base = "stroking", top = "orange", accent = "yolk", deco = { "beak", "eyes" } },
  { id = "chick", model = "Chick", trail = "egg", themes = { "Vanity", "HighSpeed" }, shape = "disc", base = "sun", top = "orange", accent = "dutch", deco = { "beak", "eyes" } },
  { id = "soccer", model = "Soccer", base = "white", top = "stroking", accent = "grass", deco = { "checks" } },
  { id = "theOutback", model = "TheOutback", shape = "skate", base = "brick", top = "desert", accent = "bark", deco = { "dots", "tail" } },
  { id = "cherry", model = "Cherry", shape = "disc", base = "crimson", top = "pink", accent = "christi", deco = { "stem", "dots" } },
  { id = "kitty", model = "Fortune", base = "white", top = "ruby", accent = "pink", deco = { "ears", "eyes" } },
  { id = "flamingo", model = "Flamingo", shape = "surf", base = "bubblegum", top = "pink", accent = "stroking", deco = { "beak", "leaf" } },
  { id = "rose", model = "Rose", base = "pink", top = "ruby", accent = "christi", deco = { "flower", "twin_stripes" } },
  { id = "panda", model = "Panda", shape = "disc", base = "white", top = "stroking", accent = "stroking", deco = { "ears", "eyes" } },
  { id = "dragon", model = "Dragon", shape = "wing", base = "crimson", top = "sun", accent = "yolk", deco = { "eyes", "tail", "teeth" } },
  { id = "moscowBoard01", model = "Teddy", base = "timber", top = "desert", accent = "bark", deco = { "ears", "heart" } },
  { id = "halloweenBoard01", model = "Pumpkin", shape = "disc", base = "orange", top = "stroking", accent = "fox", deco = { "stem", "skull" } },
  { id = "londonBoard01", model = "londonBoard01", trail = "snow", themes = { "Vanity", "Jumper" }, base = "ocean", top = "white", accent = "crimson", deco = { "twin_stripes", "stripe", "crown" } },
  { id = "londonBoard02", model = "londonBoard02", shape = "skate", base = "crimson", top = "sun", accent = "stroking", deco = { "lamps", "dots" } },
  { id = "mumbaiBoard01", model = "mumbaiBoard01", base = "safran", top = "bubblegum", accent = "grass", deco = { "flower", "dots" } },
  { id = "seoulBoard01", model = "seoulBoard01", shape = "skate", base = "lavender", top = "white", accent = "bubblegum", deco = { "heart", "twin_stripes" } },
  { id = "mexicoBoard01", model = "mexicoBoard01", shape = "surf", base = "grass", top = "white", accent = "ruby", deco = { "stripe", "skull" } },
  { id = "vancouverBoard01", model = "vancouverBoard01", shape = "snow", base = "crimson", top = "white", accent = "stroking", deco = { "leaf" } },
  { id = "saopauloBoard01", model = "saopauloBoard01", base = "sun", top = "grass", accent = "push", deco = { "ring", "star" } },
  { id = "losangelesBoard01", model = "losangelesBoard01", shape = "surf", base = "dutch", top = "bubblegum", accent = "sun", deco = { "twin_stripes", "star" } },
  { id = "cairoBoard01", model = "cairoBoard01", base = "sand", top = "ocean", accent = "yolk", deco = { "eyes", "twin_stripes" } },
  { id = "bangkokBoard01", model = "bangkokBoard01", trail = "bubble", themes = { "Vanity" }, shape = "wing", base = "yolk", top = "crimson", accent = "sun", deco = { "crown", "dots" } },
  { id = "londonBoard03", model = "londonBoard03", shape = "disc", base = "stroking", top = "crimson", accent = "white", deco = { "ring", "stripe" } },
  { id = "lasVegasBoard01", model = "lasVegasBoard01", base = "stroking", top = "sun", accent = "ruby", deco = { "checks", "lamps" } },
  { id = "hawaiiBoard01", model = "hawaiiBoard01", shape = "surf", base = "turquoise", top = "sun", accent = "bubblegum", deco = { "flower", "twin_stripes" } },
  { id = "arabiaBoard01", model = "arabiaBoard01", trail = "smoke", themes = { "Vanity" }, shape = "wing", base = "amethyst", top = "yolk", accent = "sun", deco = { "star", "rails" } },
  { id = "veniceBoard01", model = "veniceBoard01", shape = "surf", base = "stroking", top = "white", accent = "crimson", deco = { "twin_stripes", "crown" } },
  { id = "rioBoard01", model = "rioBoard01", base = "grass", top = "sun", accent = "push", deco = { "heart", "dots" } },
  { id = "sydneyBoard01", model = "sydneyBoard01", shape = "surf", base = "ocean", top = "sun", accent = "coral", deco = { "fin", "stripe" } },
  { id = "greeceBoard01", model = "greeceBoard01", base = "white", top = "push", accent = "boston", deco = { "checks", "leaf" } },
  { id = "kenyaBoard01", model = "kenyaBoard01", shape = "skate", base = "yolk", top = "stroking", accent = "crimson", deco = { "dots", "stripe" } },
  { id = "transylvaniaBoard01", model = "transylvaniaBoard01", teleport = "bats", themes = { "Teleport" }, shape = "wing", base = "stroking", top = "bordeaux", accent = "plum", glow = "crimson", deco = { "eyes", "teeth" } },
  { id = "northpoleBoard01", model = "northpoleBoard01", shape = "snow", base = "white", top = "crimson", accent = "christi", deco = { "star", "twin_stripes" } },
  { id = "sanfranciscoBoard01", model = "sanfranciscoBoard01", trail = "flower", themes = { "Vanity" }, base = "fox", top = "cloud", accent = "crimson", deco = { "rails", "stripe" } },
  { id = "pragueBoard01", model = "pragueBoard01", shape = "skate", base = "bordeaux", top = "sun", accent = "cream", deco = { "crown", "lamps" } },
  { id = "sydneyBoard02", model = "sydneyBoard02", shape = "disc", base = "sun", top = "ocean", accent = "fox", deco = { "ears", "tail" } },
  { id = "madagascarBoard01", model = "madagascarBoard01", base = "smoke", top = "stroking", accent = "white", deco = { "eyes", "tail", "twin_stripes" } },
  { id = "peruBoard01", model = "peruBoard01", shape = "snow", base = "crimson", top = "yolk", accent = "turquoise", deco = { "checks" } },
  { id = "singaporeBoard01", model = "singaporeBoard01", base = "crimson", top = "white", accent = "sun", deco = { "star", "fin" } },
  { id = "veniceBoard02", model = "veniceBoard02", themes = { "Glider" }, shape = "wing", base = "sun", top = "crimson", accent = "white", deco = { "heart" } },
  { id = "rioBoard02", model = "rioBoard02", shape = "surf", base = "yolk", top = "grass", accent = "royale", deco = { "leaf", "dots" } },
  { id = "icelandBoard01", model = "icelandBoard01", shape = "snow", base = "push", top = "white", accent = "crimson", deco = { "stripe", "fin" } },
  { id = "havanaBoard01", model = "havanaBoard01", shape = "skate", base = "mint", top = "coral", accent = "chrome", deco = { "rails", "lamps", "stripe" } },
  { id = "halloweenBoard02", model = "halloweenBoard02", shape = "wing", base = "plum", top = "orange", accent = "stroking", glow = "lime", deco = { "skull", "flame" } },
  { id = "washingtonBoard01", model = "washingtonBoard01", base = "royale", top = "white", accent = "crimson", deco = { "star", "twin_stripes" } },
  { id = "northpoleBoard02", model = "northpoleBoard02", shape = "disc", base = "christi", top = "white", accent = "crimson", deco = { "ring", "stem" } },
  { id = "amsterdamBoard01", model = "amsterdamBoard01", base = "dutch", top = "white", accent = "bubblegum", deco = { "flower", "stripe" } },
  { id = "arabiaBoard02", model = "arabiaBoard02", shape = "surf", base = "teal", top = "yolk", accent = "sun", deco = { "star", "dots" } },
  { id = "monacoBoard01", model = "monacoBoard01", ability = "Speed", shape = "wing", base = "white", top = "crimson", accent = "stroking", glow = "dutch", deco = { "checks", "spoiler" } },
  { id = "copenhagenBoard01", model = "copenhagenBoard01", shape = "skate", base = "crimson", top = "white", accent = "ocean", deco = { "twin_stripes", "tail" } },
  { id = "hawaiiBoard02", model = "hawaiiBoard02", shape = "surf", base = "coral", top = "white", accent = "grass", deco = { "leaf", "flower" } },
  { id = "birthdayBoard01", model = "birthdayBoard01", shape = "disc", base = "bubblegum", top = "sun", accent = "turquoise", deco = { "dots", "star" } },
  { id = "marrakeshBoard01", model = "marrakeshBoard01", base = "brick", top = "turquoise", accent = "yolk", deco = { "checks", "lamps" } },
  { id = "shanghaiBoard01", model = "shanghaiBoard01", shape = "wing", base = "crimson", top = "yolk", accent = "sun", deco = { "tail", "dots" } },
  { id = "barcelonaBoard01", model = "barcelonaBoard01", shape = "skate", base = "royale", top = "bordeaux", accent = "sun", deco = { "twin_stripes", "star" } },
  { id = "mexicoBoard02", model = "mexicoBoard02", shape = "disc", base = "stroking", top = "white", accent = "bubblegum", deco = { "skull", "flower" } },
  { id = "stPetersburgBoard01", model = "stPetersburgBoard01", shape = "snow", base = "royale", top = "yolk", accent = "white", deco = { "crown" } },
  { id = "cairoBoard02", model = "cairoBoard02", themes = { "Glider", "HighSpeed" }, shape = "wing", base = "yolk", top = "ocean", accent = "sand", deco = { "eyes", "stripe" } },
  { id = "chicagoBoard01", model = "chicagoBoard01", base = "sky", top = "crimson", accent = "white", deco = { "star", "rails" } },
  { id = "parisBoard01", model = "parisBoard01", shape = "disc", base = "pink", top = "crimson", accent = "white", deco = { "heart", "ring" } },
  { id = "buenosAiresBoard01", model = "buenosAiresBoard01", shape = "surf", base = "sky", top = "white", accent = "sun", deco = { "twin_stripes", "ring" } },
  { id = "veniceBeachBoard01", model = "veniceBeachBoard01", shape = "skate", base = "turquoise", top = "sun", accent = "bubblegum", deco = { "flame" } },
  { id = "mumbaiBoard02", model = "mumbaiBoard02", teleport = "paint", themes = { "Speed", "Teleport" }, base = "amethyst", top = "lime", accent = "bubblegum", glow = "lime", deco = { "dots", "bolt" } },
  { id = "newYorkBoard01", model = "newYorkBoard01", shape = "skate", base = "yolk", top = "stroking", accent = "white", deco = { "checks", "stripe" } },
  { id = "berlinBoard01", model = "berlinBoard01", lightning = true, shape = "wing", base = "stroking", top = "lime", accent = "iron", glow = "lime", deco = { "bolt", "rails" } },
  { id = "hongKongBoard01", model = "hongKongBoard01", themes = { "Glider" }, base = "crimson", top = "white", accent = "sun", deco = { "flower", "lamps" } },
  { id = "marrakeshBoard02", model = "marrakeshBoard02", themes = { "Glider", "Jumper" }, shape = "surf", base = "turquoise", top = "brick", accent = "sun", deco = { "star", "twin_stripes" } },
  { id = "rioBoard03", model = "rioBoard03", trail = "spark", themes = { "Vanity", "HighSpeed" }, shape = "disc", base = "sun", top = "white", accent = "grass", deco = { "star", "ring" } },
  { id = "atlantaBoard01", model = "atlantaBoard01", lightning = true, base = "peach", top = "crimson", accent = "stroking", deco = { "bolt", "twin_stripes" } },
  { id = "harbinBoard01", model = "harbinBoard01", shape = "snow", base = "sky", top = "white", accent = "smurf", glow = "cloud", deco = { "star", "rails" } },
  { id = "sanfranciscoBoard02", model = "sanfranciscoBoard02", shape = "skate", base = "stroking", top = "push", accent = "white", deco = { "bolt", "ring" } },
  { id = "zurichBoard01", model = "zurichBoard01", shape = "snow", base = "crimson", top = "white", accent = "crimson", deco = { "checks", "lamps" } },
  { id = "dubaiBoard01", model = "dubaiBoard01", shape = "wing", base = "sun", top = "white", accent = "yolk", glow = "glow", deco = { "crown", "stripe" } },
  { id = "macauBoard01", model = "macauBoard01", shape = "disc", base = "christi", top = "sun", accent = "crimson", deco = { "flower", "lamps" } },
  { id = "julyBoard", model = "julyBoard", trail = "spark", themes = { "Vanity", "HighSpeed" }, shape = "surf", base = "royale", top = "crimson", accent = "white", deco = { "star", "stripe", "lamps" } },
}

return hoverboards
