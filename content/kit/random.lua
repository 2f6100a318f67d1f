-- Seeded streams of numbers, so that what a piece lays out at random is the same from bake to bake and wherever it is
-- made. Each stream is its own: drawing from one never moves another.
--
--     local dice = random.dice(random.named("MediumLeft2", 0, 31))
--     dice.between(40, 140)   dice.chance(0.5)   dice.pick(COLOURS)   dice.count(2, 5)

local random = {}

-- A stream from a number: each call gives the next value in [0, 1).
function random.stream(seed)
  local state = seed
  return function()
    -- Integers wrap, which is what the generator wants.
    state = state * 6364136223846793005 + 1442695040888963407
    return ((state >> 33) & 0x7FFFFFFF) / 0x80000000
  end
end

-- A stream seeded by a name: the name's bytes folded into `start` by `factor`. Two kits that fold with different
-- numbers lay out pieces of the same name differently.
function random.named(name, start, factor)
  local state = start
  for index = 1, #name do
    state = state * factor + name:byte(index)
  end
  return random.stream(state)
end

-- What a layout draws from a stream: `draw` itself, a number `between` two, a `chance` that comes true with the given
-- odds, a `pick` from a list, a whole `count` from low to high, both included, and things laid at random along z.
function random.dice(draw)
  local dice = { draw = draw }
  function dice.between(low, high)
    return low + draw() * (high - low)
  end
  function dice.chance(odds)
    return draw() < odds
  end
  function dice.pick(list)
    return list[math.floor(draw() * #list) + 1]
  end
  function dice.count(low, high)
    return math.floor(dice.between(low, high + 1))
  end

  -- Fills z from `from` to `to` with what `make` (z, longest) → (parts, length) lays, `gap` = { least, most } apart,
  -- for as long as `shortest` is left.
  function dice.row(from, to, gap, shortest, make)
    local parts = {}
    local z = from + dice.between(0, gap[2])
    while to - z >= shortest do
      local part, length = make(z, to - z)
      parts[#parts + 1] = part
      z = z + length + dice.between(gap[1], gap[2])
    end
    return parts
  end

  -- As `row`, for what `make` (z, length) lays `length` long: a length between `lengths` = { least, most }, or what is
  -- left where that is less.
  function dice.row_of(from, to, gap, shortest, lengths, make)
    return dice.row(from, to, gap, shortest, function(z, longest)
      local length = math.min(longest, dice.between(lengths[1], lengths[2]))
      return make(z, length), length
    end)
  end

  -- What `make` (z) lays about every `step` from `from` to `to`, each step up to a fifth longer or shorter.
  function dice.scattered(from, to, step, make)
    local parts = {}
    local z = from + dice.between(0, step / 2)
    while z <= to do
      parts[#parts + 1] = make(z)
      z = z + step * dice.between(0.8, 1.2)
    end
    return parts
  end
  return dice
end

return random
