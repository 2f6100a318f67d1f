-- The languages that the game offers, in the order of the options' list. The first is the default.
local LOCALES = {
  { nativeName = "English", isEnabled = true, language = "en" },
  { nativeName = "Français", isEnabled = true, language = "fr" },
  { nativeName = "Italiano", isEnabled = true, language = "it" },
  { nativeName = "Deutsch", isEnabled = true, language = "de" },
  { nativeName = "Español", isEnabled = true, language = "es" },
  { nativeName = "Português", isEnabled = true, language = "pt", region = "BR", extraRegions = { "PT", "AO", "MZ", "CV" } },
}

-- Texts that may stay as English has them in any language, as patterns of their keys: the names of people, places,
-- products and the tournament.
local NAMES = {
  "CHARACTERS_.*", "DUMMY_FRIEND_NAME_%d+", "COUNTRY_NAME_%u%u", "FACEBOOK", "SETTINGS_POPUP_FB_TITLE",
  "CONNECT_GAMECENTER_TITLE", "LOCAL_NOTIFICATION_TITLE", "INGAME_UI_TOPRUN", "TOPRUN_TITLE",
}

-- Texts that every language writes as English does, by key: loanwords such as the weekend event's words, the boards'
-- names and the short forms of time.
local SAME_IN_EVERY_LANGUAGE = {
  "CONSUMABLES_POPUP_HEADER_HOVERBOARD", "HARUMI_THEME1_THEME_TITLE", "HOVERBOARDS_BOUNCER", "HOVERBOARDS_LOWRIDER",
  "HOVERBOARDS_SEOULBOARD01", "HOVERBOARDS_VENICE_BEACH_BOARD01", "HOVERBOARD_TITLE", "SALE_BLACK_FRIDAY_HEADER",
  "TIME_SHORTFORM_HOURS", "TIME_SHORTFORM_SECONDS", "UPGRADES_JETPACK", "WEEKEND_EVENT_WORD_DANCE_DISCO",
  "WEEKEND_EVENT_WORD_DANCE_HULA", "WEEKEND_EVENT_WORD_DANCE_RAGGAE", "WEEKEND_EVENT_WORD_DANCE_SALSA",
  "WEEKEND_EVENT_WORD_DANCE_SAMBA", "WEEKEND_EVENT_WORD_DANCE_SWING", "WEEKEND_EVENT_WORD_DANCE_TANGO",
  "WEEKEND_EVENT_WORD_DANCE_ZUMBA", "WEEKEND_EVENT_WORD_MUSIC_DANCE", "WEEKEND_EVENT_WORD_MUSIC_HIPHOP",
  "WEEKEND_EVENT_WORD_MUSIC_INDIE", "WEEKEND_EVENT_WORD_MUSIC_POP", "WEEKEND_EVENT_WORD_MUSIC_PUNK",
  "WEEKEND_EVENT_WORD_MUSIC_RAP", "WEEKEND_EVENT_WORD_MUSIC_REGGAE", "WEEKEND_EVENT_WORD_MUSIC_ROCK",
}

-- Texts that one language happens to write as English does, by key, beside those above.
local SAME_AS_ENGLISH = {
  fr = {
    "ARABIA_CHARACTER_01_THEME1_THEME_TITLE", "CAIRO_CHARACTER_01_THEME2_THEME_TITLE",
    "CAIRO_THEME1_THEME_TITLE", "CELEBRATION_POPUP_STICKER_BONUS", "CLOUDSAVE_ADVANCED_CLOUD_HEADER",
    "COCO_THEME1_THEME_TITLE", "COCO_THEME2_THEME_TITLE", "EVENTS_POPUP_MONDAY_EVENT_TITLE_LINE_1",
    "EVENTS_POPUP_TUESDAY_EVENT_TITLE_LINE_1", "FOOTER_MENU_BUTTON_TITLE",
    "FREE_STUFF_VIDEO_REWARD_HOVERBOARD_TITLE", "GAMEOVER_UI_SCORE", "HAVANA_CHARACTER_01_THEME1_THEME_TITLE",
    "HAWAII_CHARACTER_01_THEME1_THEME_TITLE", "HOVERBOARDS_ICELAND_BOARD01", "HOVERBOARDS_KENYA_BOARD01",
    "HOVERBOARDS_MEXICOBOARD01", "HOVERBOARDS_PERU_BOARD01", "HOVERBOARDS_ROSE", "HOVERBOARDS_SCOOT",
    "HOVERBOARDS_ZURICH_BOARD01", "KENYA_CHARACTER_01_THEME1_THEME_TITLE", "LUCY_THEME1_THEME_TITLE", "MISSIONS_TITLE",
    "MULTIPLIER_RIBBON_SCORE", "OK", "PRINCEK_THEME1_THEME_TITLE", "PRIZE_POPUP_CATEGORY_JACKPOT",
    "PRIZE_POPUP_CATEGORY_RARE", "PRIZE_POPUP_CATEGORY_SUPER", "TOPRUN_RANK_4_TITLE", "ZOE_THEME1_THEME_TITLE",
    "ZURICH_CHARACTER_01_THEME1_THEME_TITLE", "WEEKEND_EVENT_WORD_DANCE_BALLET", "WEEKEND_EVENT_WORD_DANCE_BREAK",
    "WEEKEND_EVENT_WORD_MOVIE_ACTION", "WEEKEND_EVENT_WORD_MOVIE_FANTASY", "WEEKEND_EVENT_WORD_MOVIE_ROMANCE",
    "WEEKEND_EVENT_WORD_MUSIC_COUNTRY",
  },
  de = {
    "BANGKOK_THEME1_THEME_TITLE", "CAIRO_THEME1_THEME_TITLE",
    "CELEBRATION_LABEL_TEMPLATE_CHARACTEREVENT_PART1", "CELEBRATION_POPUP_STICKER_BONUS",
    "CLOUDSAVE_ADVANCED_CLOUD_HEADER", "CLOUDSAVE_ADVANCED_OUTFITS", "CLOUDSAVE_ADVANCED_UPGRADES",
    "COCO_THEME1_THEME_TITLE", "COCO_THEME2_THEME_TITLE", "FREE_STUFF_VIDEO_REWARD_HOVERBOARD_TITLE",
    "HAVANA_CHARACTER_01_THEME1_THEME_TITLE", "HOVERBOARDS_SCOOT",
    "HOVERBOARDS_STARTER_PACK_BOARD01", "HOVERBOARDS_ST_PETERSBURG_BOARD01", "HOVERBOARDS_ZURICH_BOARD01",
    "KENYA_CHARACTER_01_THEME1_THEME_TITLE", "MONACO_CHARACTER_01_THEME2_THEME_TITLE", "OK",
    "PRIZE_POPUP_CATEGORY_JACKPOT", "PRIZE_POPUP_CATEGORY_SUPER", "SALE_BLACK_FRIDAY_SUBHEADER",
    "SALE_NEW_YEAR_SUBHEADER", "SALE_WINTER_HEADER", "SALE_WINTER_SUBHEADER", "SETTINGS_POPUP_CONTACT_SUPPORT_TITLE",
    "SHANGHAI_CHARACTER_01_THEME1_THEME_TITLE", "TONY_THEME1_THEME_TITLE", "TOPRUN_RANK_2_TITLE",
    "TOPRUN_RANK_4_TITLE", "TROPHY_CASSETTE", "UPGRADES_TITLE", "WEEKLYHUNT_PRIZE_HOVERBOARD_TITLE_SHORT",
    "WEEKEND_EVENT_WORD_MOVIE_ACTION", "WEEKEND_EVENT_WORD_MOVIE_FANTASY", "WEEKEND_EVENT_WORD_MOVIE_HORROR",
    "WEEKEND_EVENT_WORD_MOVIE_MONSTER", "WEEKEND_EVENT_WORD_MOVIE_SCIFI", "WEEKEND_EVENT_WORD_MUSIC_COUNTRY",
  },
  es = {
    "ARABIA_CHARACTER_01_THEME1_THEME_TITLE", "BANGKOK_THEME1_THEME_TITLE", "FREE_STUFF_VIDEO_REWARD_HOVERBOARD_TITLE",
    "HOVERBOARDS_KENYA_BOARD01", "HOVERBOARDS_MEXICOBOARD01", "HOVERBOARDS_SANFRANCISCO_BOARD02",
    "HOVERBOARDS_ST_PETERSBURG_BOARD01", "HOVERBOARDS_SYDNEY_BOARD02", "HOVERBOARDS_ZURICH_BOARD01",
    "ROME_THEME1_THEME_TITLE", "TIME_SHORTFORM_DAY", "ZURICH_CHARACTER_01_THEME1_THEME_TITLE",
    "WEEKEND_EVENT_WORD_DANCE_BALLET", "WEEKEND_EVENT_WORD_DANCE_BREAK", "WEEKEND_EVENT_WORD_MOVIE_ROMANCE",
    "WEEKEND_EVENT_WORD_MUSIC_COUNTRY",
  },
  it = {
    "BANGKOK_THEME1_THEME_TITLE", "CELEBRATION_LABEL_TEMPLATE_MEGA_JACKPOT", "CELEBRATION_POPUP_STICKER_BONUS",
    "CLOUDSAVE_ADVANCED_CLOUD_HEADER", "COCO_THEME1_THEME_TITLE", "COCO_THEME2_THEME_TITLE",
    "EVENTS_POPUP_TUESDAY_EVENT_TITLE_LINE_1", "FOOTER_HOME_BUTTON_TITLE", "FOOTER_MENU_BUTTON_TITLE",
    "HAVANA_CHARACTER_01_THEME1_THEME_TITLE", "HAVANA_CHARACTER_01_THEME2_THEME_TITLE", "HOVERBOARDS_ICELAND_BOARD01",
    "HOVERBOARDS_KENYA_BOARD01", "HOVERBOARDS_PERU_BOARD01", "HOVERBOARDS_SANFRANCISCO_BOARD02", "HOVERBOARDS_SCOOT",
    "HOVERBOARDS_STARTER_PACK_BOARD01", "HOVERBOARDS_ST_PETERSBURG_BOARD01", "HOVERBOARDS_VENICE_BOARD02", "OK",
    "PRIZE_POPUP_CATEGORY_JACKPOT", "PRIZE_POPUP_CATEGORY_SUPER", "SPIKE_DARK_THEME_TITLE", "ZOE_THEME1_THEME_TITLE",
    "WEEKEND_EVENT_WORD_DANCE_BREAK", "WEEKEND_EVENT_WORD_MOVIE_FANTASY", "WEEKEND_EVENT_WORD_MOVIE_HORROR",
    "WEEKEND_EVENT_WORD_MUSIC_COUNTRY",
  },
  pt = {
    "COCO_THEME1_THEME_TITLE", "EVENTS_POPUP_TUESDAY_EVENT_TITLE_LINE_1", "FOOTER_MENU_BUTTON_TITLE",
    "FREE_STUFF_VIDEO_REWARD_HOVERBOARD_TITLE", "HAWAII_CHARACTER_01_THEME2_THEME_TITLE",
    "HOVERBOARDS_MARRAKESH_BOARD02", "HOVERBOARDS_MEXICOBOARD01", "HOVERBOARDS_PERU_BOARD01",
    "HOVERBOARDS_SANFRANCISCO_BOARD02", "HOVERBOARDS_SCOOT", "HOVERBOARDS_STARTER_PACK_BOARD01",
    "HOVERBOARDS_SYDNEY_BOARD02", "HOVERBOARDS_ZURICH_BOARD01", "MISSION_HOVERBOARD_ULTRASHORT_DESCRIPTION", "OK",
    "PRIZE_POPUP_CATEGORY_JACKPOT", "PRIZE_POPUP_CATEGORY_SUPER", "TIME_SHORTFORM_DAY", "TOPRUN_RANK_4_TITLE",
    "WEEKEND_EVENT_WORD_DANCE_BREAK", "WEEKEND_EVENT_WORD_MOVIE_ROMANCE",
  },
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
local function require_texts(path, texts, keys)
  local missing = {}
  for _, key in ipairs(keys) do
    if (texts[key] or "") == "" then
      table.insert(missing, key)
    end
  end
  if #missing > 0 then
    error(path .. " has no text for " .. table.concat(missing, ", ") .. ".")
  end
end

-- What a translation must keep of the English text, in any order: its placeholders, its markup and its line breaks.
local function marks(text)
  local found = {}
  for mark in text:gmatch "{[^}]*}" do
    table.insert(found, mark)
  end
  for mark in text:gmatch "%[[^%]]*%]" do
    table.insert(found, mark)
  end
  for _ in text:gmatch "\n" do
    table.insert(found, "line break")
  end
  table.sort(found)
  return #found > 0 and table.concat(found, " ") or "none"
end

local function translated_from(english, path, texts, names)
  local wrong = {}
  for key, text in pairs(texts) do
    local original = english[key]
    if original and marks(text) ~= marks(original) then
      table.insert(wrong, key .. " has " .. marks(text) .. " where English has " .. marks(original))
    elseif text == original and text:find "%a" and not names[key] then
      table.insert(wrong, key .. " is still in English")
    end
  end
  table.sort(wrong)
  if #wrong > 0 then
    error(path .. ": " .. table.concat(wrong, "; ") .. ".")
  end
end

local function text_path(locale)
  return TEXT_FOLDER .. locale.language .. (locale.region and "-" .. locale.region or "") .. "_locale.json"
end

local keys = all_keys()
for _, key in ipairs(keys) do
  offer("text key", key)
end

assert(LOCALES[1].isEnabled, "The default locale must be enabled.")
local english = native.read_json(text_path(LOCALES[1]))
for _, locale in ipairs(LOCALES) do
  if locale.isEnabled then
    local path = text_path(locale)
    local texts = native.read_json(path)
    require_texts(path, texts, keys)
    if locale ~= LOCALES[1] then
      local names = {}
      for key in pairs(texts) do
        for _, list in ipairs { NAMES, SAME_IN_EVERY_LANGUAGE, SAME_AS_ENGLISH[locale.language] or {} } do
          for _, pattern in ipairs(list) do
            names[key] = names[key] or key:match("^" .. pattern .. "$") ~= nil
          end
        end
      end
      translated_from(english, path, texts, names)
    end
  end
end

return LocaleData { _locales = LOCALES }
