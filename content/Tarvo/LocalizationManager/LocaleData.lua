-- The languages that the game offers, in the order of the options' list. The first is the default.
local LOCALES = {
  { nativeName = "English", isEnabled = true, language = "en" },
}

local TEXT_FOLDER = "Tarvo/LocalizationManager/text/"
local KEY_TABLE = "../src/data/texts/TextKeys.inc"

-- Keys that are asked for by name and have no constant in StringID.
local UNLISTED_KEYS = {
  "HOVERBOARDS_JAK_BOARD", "HOVERBOARDS_JAK_BOARD_DESC", "NOT_ENOUGH_COINS", "NOT_ENOUGH_COINS_POPUP_ADD_ON_KEYS",
  "NOT_ENOUGH_KEYS", "SETTINGS_POPUP_TOUCH",
}

local function all_keys()
  local keys = { table.unpack(UNLISTED_KEYS) }
  for key in native.read_text(KEY_TABLE):gmatch "TEXT_KEY%(([%w_]+)%)" do
    table.insert(keys, key)
  end
  return keys
end

-- A text that a language lacks would show as a blank: nothing falls back on English.
local function require_texts(locale, keys)
  local path = TEXT_FOLDER .. locale.language .. (locale.region and "-" .. locale.region or "") .. "_locale.json"
  local texts, missing = native.read_json(path), {}
  for _, key in ipairs(keys) do
    if (texts[key] or "") == "" then
      table.insert(missing, key)
    end
  end
  if #missing > 0 then
    error(path .. " has no text for " .. table.concat(missing, ", ") .. ".")
  end
end

local keys = all_keys()
for _, key in ipairs(keys) do
  offer("text key", key)
end

assert(LOCALES[1].isEnabled, "The default locale must be enabled.")
for _, locale in ipairs(LOCALES) do
  if locale.isEnabled then
    require_texts(locale, keys)
  end
end

return LocaleData { _locales = LOCALES }
