-- A key: a round bow, a shaft and two teeth, in the cyan of the keys in the interface.
return pickups.look("Key", {
  shapes.torus { radius = 1.5, thickness = 0.6, sides = 10, steps = 6, turn = { 90, 0, 0 }, at = { 0, 2, 0 },
    color = palette.push },
  shapes.box { size = { 0.9, 4.2, 0.9 }, bevel = 0.3, at = { 0, -1.2, 0 }, color = palette.smurf },
  shapes.box { size = { 1.4, 0.7, 0.8 }, bevel = 0.2, at = { 0.9, -2.6, 0 }, color = palette.smurf },
  shapes.box { size = { 1, 0.7, 0.8 }, bevel = 0.2, at = { 0.7, -1.5, 0 }, color = palette.smurf },
})
