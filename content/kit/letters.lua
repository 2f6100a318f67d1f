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

-- A word in the same capitals for a picture, each letter `cell` units a cell and a cell apart, centred on `centre` =
-- { x, y }. Neighbouring cells are joined by a round-ended stroke a cell wide, across, down and aslant where no
-- straight neighbour joins them already, so that a letter reads as pen strokes rather than as a grid of dots. With
-- `grow`, every stroke reaches that much further on each side, as an outline drawn under the word does.
function letters.svg_word(word, centre, cell, fill, grow)
  local left = centre[1] - (#word * (SIZE + 1) - 1) * cell / 2
  local top = centre[2] - SIZE * cell / 2
  local d = {}
  for index = 1, #word do
    local char = word:sub(index, index)
    local rows = assert(FONT[char], "There is no block letter '" .. char .. "'.")
    local function filled(row, column)
      local line = rows[row]
      return line ~= nil and column >= 1 and column <= SIZE and line:sub(column, column) == "#"
    end
    local x0 = left + (index - 1) * (SIZE + 1) * cell
    local function at(row, column)
      return string.format("%.3f %.3f", x0 + (column - 0.5) * cell, top + (row - 0.5) * cell)
    end
    for row = 1, SIZE do
      for column = 1, SIZE do
        if filled(row, column) then
          local joined = false
          local function join(r, c)
            d[#d + 1] = "M" .. at(row, column) .. " L" .. at(r, c)
            joined = true
          end
          if filled(row, column + 1) then join(row, column + 1) end
          if filled(row + 1, column) then join(row + 1, column) end
          for _, side in ipairs { -1, 1 } do
            if filled(row + 1, column + side) and not filled(row, column + side) and not filled(row + 1, column) then
              join(row + 1, column + side)
            end
          end
          local alone = not (joined or filled(row, column - 1) or filled(row - 1, column)
            or (filled(row - 1, column - 1) and not filled(row - 1, column) and not filled(row, column - 1))
            or (filled(row - 1, column + 1) and not filled(row - 1, column) and not filled(row, column + 1)))
          if alone then
            d[#d + 1] = "M" .. at(row, column) .. " l0.001 0"
          end
        end
      end
    end
  end
  return svg.path { d = table.concat(d, " "), fill = "none", stroke = fill, stroke_width = cell + 2 * (grow or 0),
    stroke_linecap = "round", stroke_linejoin = "round" }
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
