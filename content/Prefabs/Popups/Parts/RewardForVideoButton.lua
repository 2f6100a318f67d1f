-- A watch-a-video button: two coloured fills (the big one and the lip under the video sign), and three faces, of which
-- one shows: the offer, a note while the video is looked for, and a note with a retry when none came. Its owner binds
-- it to what it offers; until then it shows the no-video face.
local WIDTH, HEIGHT = 200, 56

local function fill(name, sprite, size, at, pin)
  return ui.sprite(name) { sprite = sprite, borderScale = 1.2, size = size, at = at, pin = pin }
end

return ui.box "RewardForVideoButton" { size = { WIDTH, HEIGHT }, touch = true,
  Button { body = ref "Fills", onClick = { call(ref(".", RewardForVideoButton), "OnClick") } },
  RewardForVideoButton {
    _firstFill = ref("FirstFill", Sprite), _firstFillHighlight = ref("FirstFillHighlight", Sprite),
    _secondFill = ref("SecondFill", Sprite), _secondFillHighlight = ref("SecondFillHighlight", Sprite),
    _title = ref("Title", Label), _loadingLabel = ref("LoadingLabel", Label),
    _noVideosLabel = ref("NoVideosLabel", Label), _noVideosTryAgainLabel = ref("TryAgainLabel", Label),
    _activeState = ref "Active", _loadingState = ref "Loading", _noFillState = ref "NoFill",
  },
  ButtonPressedColorChange { _widget = ref("FirstFill", Sprite) },
  ButtonPressedColorChange { _widget = ref("SecondFill", Sprite) },
  ui.box "Fills" { inset = 0,
    fill("FirstFill", "button", { WIDTH, HEIGHT }, { 0, 0 }),
    ui.sprite "FirstFillHighlight" { sprite = "button_light", borderScale = 1.2, inset = 0 },
    fill("SecondFill", "button", { 46, HEIGHT - 12 }, { 6, 2 }, "Left"),
    ui.sprite "SecondFillHighlight" { sprite = "button_light", borderScale = 1, size = { 46, HEIGHT - 12 },
      pin = "Left", at = { 6, 2 } },
  },
  ui.box "Active" { inset = { 56, 0, 8, 0 }, active = false,
    ui.label "Title" { style = "button", text = "Free!", inset = { 0, 4, 0, 0 }, maxLines = 1 },
  },
  -- While it looks for a video the fills are off, so the loading face brings its own, greyed.
  ui.box "Loading" { inset = 0, active = false,
    ui.sprite "Plate" { sprite = "button", borderScale = 1.2, color = palette.tuna, inset = 0 },
    ui.label "LoadingLabel" { style = "button", fontSize = 18, text = "Loading...", inset = { 56, 4, 8, 0 },
      maxLines = 1, effectColor = palette.oxford },
  },
  ui.box "NoFill" { inset = { 56, 0, 8, 0 },
    ui.label "NoVideosLabel" { style = "light", fontSize = 13, text = "No videos right now", size = { 130, 20 },
      pin = "Top", at = { 0, -8 }, maxLines = 1 },
    ui.label "TryAgainLabel" { style = "button", fontSize = 16, text = "Try again", size = { 130, 22 },
      pin = "Bottom", at = { 0, 8 }, maxLines = 1 },
  },
  ui.sprite "Tv" { sprite = "video_tv", size = { 30, 30 }, pin = "Left", at = { 14, 3 } },
}
