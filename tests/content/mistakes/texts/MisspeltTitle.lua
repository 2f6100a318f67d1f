-- A banner line whose title names a text key that no language file has: the last two letters are swapped.
return ui.label "Line1" { style = "text", fontSize = 14, text = "", size = { 200, 20 },
  LocalizationTitleHelper { _title = ref("Line1", Label), _titleStringId = "DAILY_CHALLENGE_WORD_HUTN" },
}
