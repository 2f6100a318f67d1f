-- The coin-bonus banner with two places for stars.
return ui.box "DoubleCoinsBanner" { size = { 260, 64 },
  DoubleCoinsVideoBanner { _title = ref("Title", Label), _buttonLabel = ref("Label", Label),
    _starPrefab = "Prefabs/Buttons/VideoStar", _startSpawnPoints = { ref "One", ref "Two" } },
  ui.label "Title" { style = "heading", text = "", size = { 120, 24 } },
  ui.label "Label" { style = "button", text = "", size = { 120, 24 } },
  object "One" { at = { -50, 10, 0 } },
  object "Two" { at = { 50, 10, 0 } },
}
