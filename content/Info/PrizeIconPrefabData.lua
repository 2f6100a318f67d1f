-- The models that stand for the weekly hunt's prizes on its page, by kind of prize. The page fits each to its place.
return PrizeIconPrefabData {
  _keyIconPrefab = "Prefabs/Challenges/Prizes/Key",
  _coinIconPrefab = "Prefabs/Challenges/Prizes/Coins",
  _superMysteryBoxIconPrefab = "Prefabs/Challenges/Prizes/SuperMysteryBox",
  _tokenMysteryBoxIconPrefab = "Prefabs/Challenges/Prizes/TokenMysteryBox",
  _hoverboardIconPrefab = "Prefabs/Challenges/Prizes/Hoverboard",
  _scoreBoosterIconPrefab = "Prefabs/Challenges/Prizes/ScoreBooster",
  _headstartIconPrefab = "Prefabs/Challenges/Prizes/Headstart",
  _christmasBoardIconPrefab = "Prefabs/Challenges/Prizes/SpecialBoard",
  _rioBoard2IconPrefab = "Prefabs/Challenges/Prizes/SpecialBoard",
  _northpoleBoard2016IconPrefab = "Prefabs/Challenges/Prizes/SpecialBoard",
  _cherryBoardIconPrefab = "Prefabs/Challenges/Prizes/SpecialBoard",
  _chickyBoardIconPrefab = "Prefabs/Challenges/Prizes/SpecialBoard",
  _eagleBoardIconPrefab = "Prefabs/Challenges/Prizes/SpecialBoard",
}
