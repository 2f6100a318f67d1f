return LocaleData { _locales = {
  { nativeName = "English", isEnabled = true, language = "en" },
  { nativeName = "Dansk", isEnabled = true, language = "da" },
} }
