-- A bare top bar: its three groups and the labels that it fills in.
return ui.box "TopBar" {
  size = { 320, 26 },
  TopBar {
    _scoreLabel = ref("Left/Score", Label),
    _hoverboardsLabel = ref("Centre/Hoverboards", Label),
    _coinsLabel = ref("Right/Currency/Coins", Label),
    _keysLabel = ref("Right/Currency/Keys", Label),
    _dummyCurrency = ref("Right/Currency/DummyCoins", Label),
    _leftLayout = ref("Left", Widget),
    _centerLayout = ref("Centre", Widget),
    _rightLayout = ref("Right", Widget),
    _currencyContainer = ref("Right/Currency", Widget),
    _scoreContainer = ref("Left", Widget),
    _clickAreasLockedDuringTutorial = { ref("Centre", BoxCollider) },
    _widthThreshold = 200,
    _screensToDisplayFullStats = { "GameOverScreen", "StoreScreen" },
  },
  ui.box "Left" { size = { 80, 26 }, ui.label "Score" { text = "", size = { 70, 20 } } },
  ui.box "Centre" { size = { 50, 26 }, touch = true, ui.label "Hoverboards" { text = "", size = { 40, 20 } } },
  ui.box "Right" {
    size = { 100, 26 },
    ui.box "Currency" {
      size = { 100, 26 },
      ui.label "Coins" { text = "", size = { 50, 20 } },
      ui.label "Keys" { text = "", size = { 30, 20 } },
      ui.label "DummyCoins" { text = "", size = { 50, 20 } },
    },
  },
}
