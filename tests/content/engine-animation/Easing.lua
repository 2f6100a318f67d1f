local function slide(wrap, keys)
  return motion.clip("slide", { frames = 40, rate = 10, wrap = wrap }, { motion.move("", keys) })
end

return resources {
  ["Easing/Smooth"] = slide("Once", { { 0, 0 }, { 10, 10 }, { 20, 10 }, { 40, 0 } }),
  ["Easing/Mixed"] = slide("Once", { { 0, 0, "Linear" }, { 10, 8, "Hold" }, { 20, 16, "FromRest" }, { 40, 32 } }),
  ["Easing/Spin"] = slide("Loop", { { 0, 0 }, { 40, 360 } }),
  ["Easing/Sway"] = slide("Loop", { { 10, 4 }, { 30, -4 } }),
}
