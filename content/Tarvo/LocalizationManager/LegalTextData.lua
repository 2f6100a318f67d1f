-- The texts of the age gate and of consent. Each language's are in _legal/.
local FOLDER = "Tarvo/LocalizationManager/"

local KEYS = {
  "AgeRestrictionTitle", "AgeRestrictionOk", "ConsentAffirmation", "ConsentDetails", "ConsentAcceptChecked",
  "ConsentAcceptUnchecked", "ConsentOK", "WithdrawConsentTitle", "WithdrawConsentBody", "WithdrawConsentRequirement",
  "WithdrawConsentVerification", "WithdrawConsentYes", "WithdrawConsentNo",
}

-- Locales are matched exactly, so every region has to be named. The first language also serves all other locales.
local LANGUAGES = {
  { name = "English", culture = "en-US", regions = "US GB IE AU CA NZ" },
  { name = "French", culture = "fr-FR", regions = "FR BE CH LU MC CA" },
  { name = "Italian", culture = "it-IT", regions = "IT CH SM VA" },
  { name = "German", culture = "de-DE", regions = "DE AT CH LI LU BE IT" },
  { name = "Spanish", culture = "es-ES", regions = "ES MX US AR BO CL CO CR CU DO EC GT HN NI PA PE PR PY SV UY VE" },
  { name = "Portuguese", culture = "pt-BR", regions = "BR PT AO MZ CV" },
}

local function legal_language(language)
  local code = language.culture:match "^%l+"
  local locales = { code }
  for region in language.regions:gmatch "%u+" do
    table.insert(locales, code .. "-" .. region)
  end

  local texts, terms = native.read_json(FOLDER .. "_legal/" .. code .. ".json"), {}
  for _, key in ipairs(KEYS) do
    assert((texts[key] or "") ~= "", language.name .. " has no text for " .. key .. ".")
    table.insert(terms, { key = key, value = texts[key] })
  end
  return LegalLanguage { id = language.name, _localeId = language.culture, affectedLocales = locales, terms = terms }
end

local made, paths = {}, {}
for index, language in ipairs(LANGUAGES) do
  paths[index] = FOLDER .. "Legal/" .. language.name
  made[paths[index]] = legal_language(language)
end
made[FOLDER .. "LegalTextData"] = LegalTextData {
  termKeys = TermKeys { keys = KEYS }, _fallbackLanguage = paths[1], legalLanguages = paths,
}
return resources(made)
