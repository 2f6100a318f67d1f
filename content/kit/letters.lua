-- Block capitals for the letter pickups: each letter is a 5 by 5 grid of cells, built of one rounded bar for every run
-- of cells in a row, so that a letter reads at speed and costs a few hundred triangles.
--
--     letters.mesh("A", { cell = 0.7, depth = 1.4, color = palette.white })
--     letters.look("LetterHuntDaily", tile, DailyLetterPickup, emblem, style)   -- in Prefabs/Pickups/

local letters = {}

letters.ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ" -- The order of a letter pickup's meshes, from 'A'.

-- One letter a line, its rows from the top.
local FONT = {
  A = { ".###.", "#...#", "#####", "#...#", "#...#" },
  B = { "####.", "#...#", "####.", "#...#", "####." },
  C = { ".####", "#....", "#....", "#....", ".####" },
  D = { "####.", "#...#", "#...#", "#...#", "####." },
  E = { "#####", "#....", "####.", "#....", "#####" },
  F = { "#####", "#....", "####.", "#....", "#...." },
  G = { ".####", "#....", "#..##", "#...#", ".###." },
  H = { "#...#", "#...#", "#####", "#...#", "#...#" },
  I = { "#####", "..#..", "..#..", "..#..", "#####" },
  J = { "..###", "...#.", "...#.", "#..#.", ".##.." },
  K = { "#..#.", "#.#..", "##...", "#.#..", "#..#." },
  L = { "#....", "#....", "#....", "#....", "#####" },
  M = { "#...#", "##.##", "#.#.#", "#...#", "#...#" },
  N = { "#...#", "##..#", "#.#.#", "#..##", "#...#" },
  O = { ".###.", "#...#", "#...#", "#...#", ".###." },
  P = { "####.", "#...#", "####.", "#....", "#...." },
  Q = { ".###.", "#...#", "#.#.#", "#..#.", ".##.#" },
  R = { "####.", "#...#", "####.", "#..#.", "#...#" },
  S = { ".####", "#....", ".###.", "....#", "####." },
  T = { "#####", "..#..", "..#..", "..#..", "..#.." },
  U = { "#...#", "#...#", "#...#", "#...#", ".###." },
  V = { "#...#", "#...#", "#...#", ".#.#.", "..#.." },
  W = { "#...#", "#...#", "#.#.#", "##.##", "#...#" },
  X = { "#...#", ".#.#.", "..#..", ".#.#.", "#...#" },
  Y = { "#...#", ".#.#.", "..#..", "..#..", "..#.." },
  Z = { "#####", "...#.", "..#..", ".#...", "#####" },
}

local SIZE = 5 -- Cells across and down.

-- The bars of a letter, centred on the origin: { cell = width of a cell, depth, color }.
function letters.shapes(char, options)
  local rows = assert(FONT[char], "There is no block letter '" .. tostring(char) .. "'.")
  local cell, parts = options.cell, {}
  for row, line in ipairs(rows) do
    local y = ((SIZE + 1) / 2 - row) * cell
    for first, last in line:gmatch "()#+()" do
      local length = last - first
      local x = ((first + last - 1) / 2 - (SIZE + 1) / 2) * cell
      parts[#parts + 1] = shapes.box {
        size = { length * cell, cell, options.depth }, bevel = cell * 0.3, at = { x, y, 0 }, color = options.color,
        glows = true,
      }
    end
  end
  return parts
end

-- A word in the same capitals for a picture: one rounded bar for every run of cells, each letter `cell` units a cell
-- and a cell apart, centred on `centre` = { x, y }.
function letters.svg_word(word, centre, cell, fill)
  local parts = {}
  local left = centre[1] - (#word * (SIZE + 1) - 1) * cell / 2
  local top = centre[2] - SIZE * cell / 2
  for index = 1, #word do
    local char = word:sub(index, index)
    local rows = assert(FONT[char], "There is no block letter '" .. char .. "'.")
    local x0 = left + (index - 1) * (SIZE + 1) * cell
    for row, line in ipairs(rows) do
      for first, last in line:gmatch "()#+()" do
        parts[#parts + 1] = svg.rect { x = x0 + (first - 1) * cell, y = top + (row - 1) * cell,
          width = (last - first) * cell, height = cell, rx = cell * 0.4, fill = fill }
      end
    end
  end
  return svg.g(parts)
end

function letters.mesh(char, options)
  return shapes.mesh { sun = 0.6, letters.shapes(char, options) }
end

-- A letter pickup: `tile` turns like any pickup's look, and the letter that `component` shows turns in front of it.
-- Until a letter is chosen it shows `blank`, the tile's own emblem. `style` = { cell, depth, color } of the letters.
function letters.look(name, tile, component, blank, style)
  local alphabet = {}
  for char in letters.ALPHABET:gmatch "." do
    alphabet[#alphabet + 1] = letters.mesh(char, style)
  end
  for _, part in ipairs(blank) do
    part.glows = true
  end
  return pickups.look(name, tile, nil, {
    root = { component { LetterMesh = ref("Spin/Letter", MeshRenderer), Letters = alphabet } },
    spin = {
      object "Letter" { MeshRenderer { materials = { material.solid() }, mesh = shapes.mesh { sun = 0.6, blank } } },
    },
  })
end

return letters
