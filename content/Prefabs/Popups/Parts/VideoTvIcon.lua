-- The video sign of a watch-a-video button; its owner fits it to the place that it leaves for it.
return ui.sprite "VideoTvIcon" { sprite = "video_tv", size = { 28, 28 } }
