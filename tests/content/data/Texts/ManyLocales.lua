local function locale(nativeName, language, region, extraRegions)
  return { nativeName = nativeName, isEnabled = true, language = language, region = region, extraRegions = extraRegions }
end

return LocaleData { _locales = {
  { nativeName = "Polski", isEnabled = false, language = "pl" },
  locale("Dansk", "da"),
  locale("Português", "pt"),
  locale("Português do Brasil", "PT", "br", { "AO" }),
  locale("Deutsch", "de", "DE"),  -- Has no file.
  locale("Svenska", "sv"),        -- Its file holds null.
  locale("Nederlands", "nl"),     -- Its file holds a list.
} }
