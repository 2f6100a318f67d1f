return object "Cards" {
  MagicCards { _card1 = ref "One", _card2 = ref "Two", _card3 = ref "Three", _card4 = ref "Four", _requiredAnimationName = "jump" },
  object "One" { MeshRenderer {} },
  object "Two" { MeshRenderer {} },
  object "Three" { MeshRenderer {} },
  object "Four" { MeshRenderer {} },
}
