return object "Fan" {
  FanFoldOut { _foldIn = ref "In", _foldOut = ref "Out", _requiredAnimationName = "jump" },
  object "In" { MeshRenderer {} },
  object "Out" { MeshRenderer {} },
}
