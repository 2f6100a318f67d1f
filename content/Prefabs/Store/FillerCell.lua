-- The daily deal in the last small slot of the limited deals: tokens of a character, drawn spinning in a render
-- texture, or a stack of super mystery boxes that bob on their own, with the countdown to the next deal.
local CELL = ref("FillerCell", StoreEventFillerContainerSmall)

local BOB = motion.clip("Bob", { frames = 60, wrap = "Loop" }, {
  motion.scale("", { { 0, 1 }, { 30, 1.08 }, { 60, 1 } }),
})

local function token(name)
  return "Prefabs/Store/Tokens/" .. name
end

return ui.box "FillerCell" { size = store.SMALL,
  StoreEventFillerContainerSmall {
    _fill = ref("Fill", Sprite), _title = ref("Title", Label), _subtitle = ref("Subtitle", Label),
    _modelTexture = ref("Model", TextureWidget), _starObject = store.STARS,
    _button = ref("Buy", UIButtonOverlayOff), _buttonLabel = ref("Buy/Face/Row/Label", Label),
    _priceIcon = ref("Buy/Face/Row/Currency", Sprite), _buttonLayout = ref("Buy/Face/Row", HorizontalLayout),
    _timer = ref("Countdown/Timer", AlignTimer), _icon = ref "Box", _eventSubIcon = ref "Box/Event",
    _purchasedIcon = ref "Buy/Face/Row/Check",
    _zadiTokenPrefab = token "Slick", _trickyTokenPrefab = token "Tricky", _freshTokenPrefab = token "Fresh",
    _spikeTokenPrefab = token "Spike", _zivudoTokenPrefab = token "Zivudo",
    _tokenAnimation = token "Spin", _mysteryBoxAnimation = BOB, _mystBoxAnimator = ref("Box", UnscaledAnimation),
  },
  ui.rounded "Frame" { radius = 14, color = palette.midnight, inset = 0, depth = 1 },
  ui.rounded "Fill" { radius = 11, inset = 3, depth = 2 },
  ui.label "Title" { style = "title", fontSize = 13, text = "", size = { 88, 16 }, pin = "Top", at = { 0, -4 },
    maxLines = 1, effect = "Outline", depth = 4 },
  -- The countdown stands as the small event cells' does beside it, but unlabelled: the deal ends with the day.
  store.timer_row { 0, -21 } { edit "Timer" { remove "Title" } },
  -- The picture takes the height from the button to the countdown, as the event cells' does; the boxes stand above
  -- the line that counts them.
  ui.texture "Model" { size = { 92, 58 }, at = { 0, 0 }, depth = 3 },
  ui.sprite "Box" { sprite = "icon_small_superMysteryBox", size = { 40, 40 }, at = { 0, 7 }, depth = 4, active = false,
    UnscaledAnimation { _playAutomatically = false, _loop = true },
    ui.sprite "Event" { sprite = "sign_exclamation", size = { 16, 16 }, pin = "TopRight", at = { 4, 2 }, depth = 5,
      active = false },
  },
  ui.label "Subtitle" { style = "text", fontSize = 11, text = "", size = { 88, 14 }, pin = "Bottom", at = { 0, 38 },
    maxLines = 1, effect = "Outline", depth = 4 },
  store.button(84, call(CELL, "OnClick")) {
    -- The deal's price icon is always a key.
    edit "Face/Row" { remove "Currency", ui.sprite "Currency" { sprite = "icon_key", size = { 18, 18 }, depth = 10,
      active = false } },
  },
}
