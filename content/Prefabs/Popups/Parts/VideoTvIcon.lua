-- The video sign of a watch-a-video button, which wiggles now and then to draw the eye; its owner fits it to the place
-- that it leaves for it. The wiggle is in unscaled time, so it goes on while a run is paused under the popup.
local wiggle = motion.clip("tvWiggle", { frames = 90, wrap = "Loop" }, {
  motion.turn("", { { 0, 0 }, { 6, { 0, 0, -10 } }, { 12, { 0, 0, 8 } }, { 17, { 0, 0, -4 } }, { 22, 0 }, { 90, 0 } }),
  motion.scale("", { { 0, 1 }, { 6, 1.15 }, { 22, 1 }, { 90, 1 } }),
})

return ui.sprite "VideoTvIcon" { sprite = "video_tv", size = { 28, 28 },
  ClipPlayer { clips = { wiggle }, playsWhenEnabled = false },
  UnscaledAnimation { _clip = wiggle, _playAutomatically = true, _loop = true },
}
