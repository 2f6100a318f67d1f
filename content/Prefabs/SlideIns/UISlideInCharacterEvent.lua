-- A letter of a character's name found: the name spaced out, the found letters in gold, over a shadow.
return banners.banner "UISlideInCharacterEvent" { icon = "slidein_name_letter",
  UISlideInCharacterEventHelper { _textLabel = ref("Line1", Label), _shadowLabel = ref("NameShadow", Label) },
  ui.label "NameShadow" { style = "light", fontSize = 15, size = { banners.TEXT_WIDTH, 20 }, maxLines = 1,
    at = { banners.TEXT_X + 1, -2 }, depth = 3, effect = "None" },
}
