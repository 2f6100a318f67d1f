-- The speed stripes streaking past: each stripe stretches toward the horizon and draws back in its own rhythm, so
-- that together they seem to rush by. See SpeedStripes.lua.
local STRIPES, FRAMES = 10, 24
local tracks = {}
for index = 1, STRIPES do
  -- Stripes side by side are out of step: a stride of 7 in 24 frames gives each its own peak.
  local peak = (index * 7) % FRAMES
  tracks[index] = motion.scale("SpeedStripesScalingParent/Stripe" .. index, {
    { 0, { 1, 1, 0.7 } }, { peak, { 1, 1, 1.15 } }, { FRAMES, { 1, 1, 0.7 } },
  })
end
return motion.clip("speedStripes", { frames = FRAMES, wrap = "Loop" }, tracks)
