-- Particle emitters and trails. Each function gives a component for an object, whose +z is the way particles fly.
--
--     object "Dust" { turn = { -90, 0, 0 },
--       particles.stream { material = "Materials/Puff", rate = 30, startSpeed = { 8, 14 }, startSize = 3,
--                          colorOverLife = particles.FADE_OUT, sizeOverLife = { 0.4, 1, 1.2 } } }
--
-- Apart from `material`, the options are the members of ParticleSettings, with these short forms:
--   a range    one number, or { least, most }
--   colours    one colour, or a list of evenly spaced ones
--   a curve    a list of evenly spaced values

local particles = {}

particles.FADE_OUT = { { 1, 1, 1, 1 }, { 1, 1, 1, 0.8 }, { 1, 1, 1, 0 } }
particles.FADE_IN_AND_OUT = { { 1, 1, 1, 0 }, { 1, 1, 1, 1 }, { 1, 1, 1, 1 }, { 1, 1, 1, 0 } }
particles.SHRINK = { 1, 0.8, 0 }
particles.POP = { 0.2, 1, 0.8, 0 }

local function place(index, count)
  return count > 1 and (index - 1) / (count - 1) or 0
end

local function range(value)
  return type(value) == "number" and { value, value } or value
end

local function ramp(colors)
  if type(colors) == "string" or type(colors[1]) == "number" then
    colors = { colors }
  end
  local keys = {}
  for index, color in ipairs(colors) do
    keys[index] = { at = place(index, #colors), color = color }
  end
  return { keys = keys }
end

local function curve(values)
  local keys = {}
  for index, value in ipairs(values) do
    local before, after = math.max(index - 1, 1), math.min(index + 1, #values)
    local span = place(after, #values) - place(before, #values)
    local slope = span > 0 and (values[after] - values[before]) / span or 0
    keys[index] = { place(index, #values), value, slope, slope }
  end
  return { keys = keys }
end

local LONG_FORMS = {
  lifetime = range,
  startSpeed = range,
  startSize = range,
  startAngle = range,
  spin = range,
  startColor = ramp,
  colorOverLife = ramp,
  sizeOverLife = curve,
}

local function emitter(options, settings)
  for key, value in pairs(options) do
    settings[key] = LONG_FORMS[key] and LONG_FORMS[key](value) or value
  end
  settings.material, settings.count = nil, nil
  assert(options.material, "Particles need a material.")
  return ParticleEmitter { materials = { options.material }, settings = settings }
end

-- Emits `rate` particles a second for as long as it is active.
function particles.stream(options)
  return emitter(options, {})
end

-- Throws `count` particles in all directions each time that it is played.
function particles.burst(options)
  local count = assert(options.count, "A burst needs a count.")
  return emitter(options, {
    duration = 0.1,
    loops = false,
    playsWhenEnabled = false,
    shape = "Sphere",
    bursts = { { 0, count } },
  })
end

-- Apart from `material`, the options are the members of Trail. It fades toward its tail unless given `colors`.
function particles.trail(options)
  local trail = tables.merged(options)
  assert(options.material, "A trail needs a material.")
  trail.material, trail.materials = nil, { options.material }
  trail.colors = ramp(options.colors or particles.FADE_OUT)
  return Trail(trail)
end

return particles
