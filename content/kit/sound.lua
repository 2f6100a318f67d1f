-- Sound effects, built from layers.
--
--     return sound.effect { reverb = { mix = 0.15 },
--       sound.thump { pitch = { 160, 50 } },
--       sound.run(sound.bell, "E5 G#5 B5", 0.06, { at = 0.05, gain = 0.5 }),
--     }
--
-- A layer is a table with the members of tools/bake/sound/Layer.h. The voices below are layers with good defaults, and
-- whatever is given to one overrides those. Wherever a frequency goes, a note's name will do. Pitch, gain, cutoffs,
-- rates and depths can be contours: `{ 200, 900, 400 }`, or `{ { 0, 200 }, { 0.2, 900 }, { 1, 400 } }`.
--
-- Only the layers' gains relative to each other count: the whole is scaled so that its highest value is `peak`.

local sound = {}

local FREQUENCIES = { "pitch", "lowPass", "highPass", "bandPass" }

local merged = tables.merged

-- A contour with every value changed.
local function mapped(contour, change)
  if type(contour) ~= "table" then
    return change(contour)
  end
  local result = {}
  for index, point in ipairs(contour) do
    result[index] = type(point) == "table" and { point[1], change(point[2]) } or change(point)
  end
  return result
end

-- The frequency of a note's name. A number stays as it is.
function sound.hertz(note)
  return type(note) == "number" and note or 440 * 2 ^ ((music.key(note) - 69) / 12)
end

local function scaled(contour, factor)
  return mapped(contour, function(value) return sound.hertz(value) * factor end)
end

-- Lists of layers may nest to any depth.
local function flatten(items, layers)
  for _, item in ipairs(items) do
    if item[1] then
      flatten(item, layers)
    else
      local layer = merged(item)
      for _, name in ipairs(FREQUENCIES) do
        layer[name] = layer[name] and mapped(layer[name], sound.hertz)
      end
      table.insert(layers, layer)
    end
  end
  return layers
end

local function settings(effect, layers)
  local result = { layers = layers }
  for name, value in pairs(effect) do
    if type(name) == "string" then
      result[name] = value
    end
  end
  return result
end

local function recipe(effect, layers)
  return native.sound(settings(effect, layers))
end

-- Layers, and optionally `echo`, `reverb` (tools/bake/sound/Space.h), `peak` and `seed`.
function sound.effect(effect)
  return recipe(effect, flatten(effect, {}))
end

-- Several takes of one sound, which the game plays in turn: for a sound heard so often that a single one would grate.
-- `make(take)` gives the effect's table for each take from 1 to `count`, and should vary it a little (its `seed` for
-- noises, a gap, a balance). The takes share one `peak`, so they keep their loudness against each other.
--
--     return sound.takes(4, function(take) return { seed = take, sound.click { gain = 0.3 + 0.05 * take } } end)
function sound.takes(count, make, peak)
  local takes = {}
  for take = 1, count do
    local effect = make(take)
    takes[take] = settings(effect, flatten(effect, {}))
    takes[take].peak = nil
  end
  return native.sound_takes { takes = takes, peak = peak }
end

-- A steady sound that repeats every `seconds`, such as an engine. Each layer runs all the way round and fades over into
-- itself; steady pitches and rates are rounded to whole cycles for that.
function sound.drone(seconds, effect)
  local overlap = seconds / 4
  local function whole(hertz)
    return type(hertz) == "number" and math.max(1, math.floor(hertz * seconds + 0.5)) / seconds or hertz
  end
  local layers = flatten(effect, {})
  for index, layer in ipairs(layers) do
    layer = merged(layer, { at = 0, length = seconds + overlap, attack = overlap, release = overlap, decay = 0 })
    layer.pitch = whole(layer.pitch or 440)
    for _, name in ipairs { "vibrato", "tremolo" } do
      layer[name] = layer[name] and merged(layer[name], { rate = whole(layer[name].rate or 6) })
    end
    layers[index] = layer
  end
  return recipe(merged(effect, { loop = seconds }), layers)
end

-- One voice playing the notes in turn, `gap` seconds apart. A "." skips a turn.
function sound.run(voice, notes, gap, options)
  local layers, at = {}, options and options.at or 0
  for note in notes:gmatch("%S+") do
    if note ~= "." then
      table.insert(layers, voice(merged(options or {}, { pitch = note, at = at })))
    end
    at = at + gap
  end
  return layers
end

local function voice(defaults)
  return function(options) return merged(defaults, options) end
end

-- A voice that dies away over its length, unless it is given a decay.
local function struck(defaults)
  return function(options)
    local layer = merged(defaults, options)
    layer.decay = layer.decay or layer.length
    return layer
  end
end

-- A struck voice of several sines, each { ratio to the pitch, gain, share of the decay }.
local function ringing(defaults, partials)
  return function(options)
    local base, layers = struck(defaults)(options), {}
    for index, partial in ipairs(partials) do
      local ratio, gain, share = table.unpack(partial)
      layers[index] = merged(base, {
        pitch = mapped(scaled(base.pitch, ratio), function(hertz) return math.min(hertz, 20000) end),
        gain = scaled(base.gain or 1, gain),
        decay = base.decay * share,
      })
    end
    return layers
  end
end

-- Notes.
sound.blip = struck { wave = "Square", pitch = "A5", length = 0.12, decay = 0.25, lowPass = 4000, gain = 0.5 }
sound.pluck = struck { wave = "Saw", pitch = "A3", length = 0.4, lowPass = { { 0, 5000 }, { 0.3, 900 }, { 1, 400 } } }
sound.horn = voice { wave = "Saw", pitch = "A3", length = 0.5, attack = 0.03, release = 0.08, lowPass = 1600, drive = 1.5 }
sound.bell = ringing({ pitch = "A5", length = 0.7, attack = 0.001 }, { { 1, 1, 1 }, { 2, 0.4, 0.6 }, { 3.01, 0.2, 0.35 }, { 4.2, 0.1, 0.2 } })
sound.wood = ringing({ pitch = "A4", length = 0.25, attack = 0.001 }, { { 1, 1, 1 }, { 3.9, 0.35, 0.3 }, { 9.2, 0.1, 0.1 } })
sound.metal = ringing({ pitch = 320, length = 0.6, attack = 0.001, gain = 0.6 },
  { { 1, 1, 1 }, { 1.59, 0.8, 0.8 }, { 2.76, 0.7, 0.6 }, { 4.07, 0.5, 0.45 }, { 5.4, 0.4, 0.3 }, { 8.93, 0.25, 0.2 } })

-- Slides.
sound.pop = struck { pitch = { 350, 1100 }, length = 0.07, decay = 0.14 }
sound.boing = struck { wave = "Triangle", pitch = { 150, 420 }, length = 0.4, decay = 0.8, vibrato = { rate = 18, depth = { 3, 0.5 } } }
sound.zap = struck { pitch = { 2200, 180 }, length = 0.22, decay = 0.5, fm = { ratio = 1.5, depth = { 3, 0 } } }
sound.thump = struck { pitch = { { 0, 170 }, { 0.3, 70 }, { 1, 48 } }, length = 0.25, attack = 0.001, drive = 2 }

-- Noises.
sound.click = struck { wave = "Noise", bandPass = 3200, resonance = 2, length = 0.025, attack = 0.0005, gain = 1.5 }
sound.scuff = struck { wave = "Pink", bandPass = { 1500, 600 }, length = 0.12, attack = 0.006, gain = 2.5 }
sound.whoosh = voice { wave = "Pink", bandPass = { 400, 2400, 700 }, resonance = 1.8, length = 0.3, gain = { 0, 1.5, 4, 1.5, 0 } }
sound.crash = struck { wave = "Noise", lowPass = { 7000, 500 }, length = 0.7, attack = 0.002, drive = 2 }
sound.rumble = voice { wave = "Brown", lowPass = 300, length = 1, attack = 0.1, release = 0.4, gain = 1.5 }
sound.hiss = voice { wave = "Noise", highPass = 3500, lowPass = 10000, length = 0.4, attack = 0.02, release = 0.25, gain = 0.4 }

-- A sound as a player plays it: the clip under Sounds/, with volume and pitch ranges. `pitch` is how far the pitch may
-- stray either way from 1.
--
--     jump = sound.play("Runner/Jump", { 0.5, 0.7 }, 0.1)
function sound.play(clip, volume, pitch)
  volume, pitch = volume or { 0.5, 0.7 }, pitch or 0.1
  return {
    Clip = "Sounds/" .. clip,
    minVolume = volume[1], maxVolume = volume[2],
    minPitch = 1 - pitch, maxPitch = 1 + pitch,
  }
end

return sound
