-- A letter of a character's name found: the name spaced out, the found letters in gold, over a shadow.
return banners.banner "UISlideInCharacterEvent" { icon = "star",
  UISlideInCharacterEventHelper { _textLabel = ref("Line1", Label), _shadowLabel = ref("NameShadow", Label) },
  ui.label "NameShadow" { style = "number", fontSize = 15, size = { 226, 20 }, maxLines = 1, at = { 27, -1 }, depth = 3,
    effect = "None" },
}
