-- What the mini mystery box can hold; it has no jackpot.
return popups.popup "PrizeMMBPopup" { height = 230,
  PrizeMMBPopup { _titleLabel = ref("Title", Label), _subtitleLabel = ref("Subtitle", Label),
    _subtitleLayout = ref("SubtitleRow", HorizontalLayout), _rareLabel = ref("Rare", Label), _keyLabel = ref("Key", Label),
    _commonLabel = ref("Common", Label), _scoreBoosterLabel = ref("ScoreBooster", Label),
    _boardsLabel = ref("Boards", Label), _coinsLabel = ref("UpToCoins", Label) },
  popups.prize_parts { { "Rare", "heading" }, { "Key" }, { "ScoreBooster" }, { "Boards" }, { "Common", "heading" },
    { "UpToCoins" } },
}
