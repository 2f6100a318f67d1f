-- Saves keep outfits by their place in a character's list, so new ones go at its end.

local BUTTON_COLORS = { palette.push, palette.amethyst }

local function costing(unlock_type)
  return function(price, title)
    return { unlockType = unlock_type, price = price, title = title .. "_THEME_TITLE" }
  end
end

local tokens, keys = costing "Tokens", costing "Keys"

local function set(character, ...)
  local outfits = { ... }
  for place, outfit in ipairs(outfits) do
    outfit.uiPriority = place - 1
    outfit.buttonBgColor = "#" .. palette.digits(BUTTON_COLORS[place])
    outfit.buttonIconColor = "#" .. palette.digits(palette.white)
  end
  return { _serializedCharacter = character, outfitList = outfits }
end

local sets = {
  set("slick", tokens(50, "ZADI_DARK"), tokens(500, "ZADI_KID")),
  set("tricky", tokens(75, "TRICKY_ARMY"), tokens(600, "TRICKY_COOL")),
  set("fresh", tokens(100, "FRESH_BASKET"), tokens(700, "FRESH_SMOOTH")),
  set("spike", tokens(250, "SPIKE_DARK"), tokens(800, "SPIKE_STAR")),
  set("frank", keys(20, "FRANK_THEME1"), keys(35, "FRANK_THEME2")),
  set("frizzy", keys(20, "FRIZZY_THEME1"), keys(35, "FRIZZY_THEME2")),
  set("king", keys(20, "KING_THEME1"), keys(35, "KING_THEME2")),
  set("lucy", keys(20, "LUCY_THEME1"), keys(35, "LUCY_THEME2")),
  set("ninja", keys(20, "NINJA_THEME1"), keys(35, "NINJA_THEME2")),
  set("tag", keys(20, "TAGBOT_R2D2"), keys(35, "TAGBOT_RED")),
  set("tasha", keys(20, "TASHA_THEME1"), keys(35, "TASHA_THEME2")),
  set("zoe", keys(20, "ZOE_THEME1"), keys(35, "ZOE_THEME2")),
  set("brody", keys(20, "BRODY_THEME1"), keys(35, "BRODY_THEME2")),
  set("princek", keys(20, "PRINCEK_THEME1"), keys(35, "PRINCEK_THEME2")),
  set("elftricky", keys(20, "ELFTRICKY_CHARACTER_THEME1")),
  set("tony", keys(20, "TONY_THEME1"), keys(35, "TONY_THEME2")),
  set("carmen", keys(20, "CARMEN_THEME1"), keys(35, "CARMEN_THEME2")),
  set("roberto", keys(20, "ROME_THEME1")),
  set("kim", keys(20, "KIM_THEME1"), keys(35, "KIM_THEME2")),
  set("harumi", keys(20, "HARUMI_THEME1"), keys(35, "HARUMI_THEME2")),
  set("nick", keys(20, "NICK_THEME1"), keys(35, "MIAMI_CHARACTER_01_THEME2")),
  set("coco", keys(20, "COCO_THEME1"), keys(35, "COCO_THEME2")),
  set("monkeyking", keys(20, "SUN_THEME1")),
  set("londonCharacter01", keys(20, "LONDON_CHARACTER_01_THEME1")),
  set("mumbaiCharacter01", keys(20, "MUMBAI_CHARACTER_01_THEME1"), keys(35, "MUMBAI_CHARACTER_01_THEME2")),
  set("seoulCharacter01", keys(20, "MINA_THEME1"), keys(35, "MINA_THEME2")),
  set("mexicoCharacter01", keys(20, "MEXICO_THEME1")),
  set("vancouverCharacter01", keys(20, "VANCOUVER1_THEME1")),
  set("saopauloCharacter01", keys(20, "SAOPAULO1_THEME1")),
  set("losangelesCharacter01", keys(20, "LOSANGELES_THEME1"), keys(35, "LOSANGELES_THEME2")),
  set("cairoCharacter01", keys(20, "CAIRO_THEME1"), keys(35, "CAIRO_CHARACTER_01_THEME2")),
  set("bangkokCharacter01", keys(20, "BANGKOK_THEME1"), keys(35, "BANGKOK_CHARACTER_01_THEME2")),
  set("londonCharacter02", keys(20, "LONDON_CHARACTER_02_THEME1"), keys(35, "LONDON_CHARACTER_02_THEME2")),
  set("lasVegasCharacter01", keys(20, "LAS_VEGAS_CHARACTER_01_THEME1"), keys(35, "LAS_VEGAS_CHARACTER_01_THEME2")),
  set("hawaiiCharacter01", keys(20, "HAWAII_CHARACTER_01_THEME1"), keys(35, "HAWAII_CHARACTER_01_THEME2")),
  set("arabiaCharacter01", keys(20, "ARABIA_CHARACTER_01_THEME1"), keys(35, "ARABIA_CHARACTER_01_THEME2")),
  set("veniceCharacter01", keys(20, "VENICE_CHARACTER_01_THEME1"), keys(35, "VENICE_CHARACTER_01_THEME2")),
  set("greeceCharacter01", keys(20, "GREECE_CHARACTER_01_THEME1")),
  set("kenyaCharacter01", keys(20, "KENYA_CHARACTER_01_THEME1")),
  set("transylvaniaCharacter01",
    keys(20, "TRANSYLVANIA_CHARACTER_01_THEME1"), keys(35, "TRANSYLVANIA_CHARACTER_01_THEME2")),
  set("sanfranciscoCharacter01",
    keys(20, "SANFRANCISCO_CHARACTER_01_THEME1"), keys(35, "SANFRANCISCO_CHARACTER_01_THEME2")),
  set("pragueCharacter01", keys(20, "PRAGUE_CHARACTER_01_THEME1")),
  set("madagascarCharacter01", keys(20, "MADAGASCAR_CHARACTER_01_THEME1")),
  set("peruCharacter01", keys(20, "PERU_CHARACTER_01_THEME1"), keys(35, "PERU_CHARACTER_01_THEME2")),
  set("singaporeCharacter01", keys(20, "SINGAPORE_CHARACTER_01_THEME1"), keys(35, "SINGAPORE_CHARACTER_01_THEME2")),
  set("icelandCharacter01", keys(20, "ICELAND_CHARACTER_01_THEME1"), keys(35, "ICELAND_CHARACTER_01_THEME2")),
  set("havanaCharacter01", keys(20, "HAVANA_CHARACTER_01_THEME1"), keys(35, "HAVANA_CHARACTER_01_THEME2")),
  set("washingtonCharacter01", keys(20, "WASHINGTON_CHARACTER_01_THEME1"), keys(35, "WASHINGTON_CHARACTER_01_THEME2")),
  set("holidayCharacter2016", keys(20, "WINTER_HOLIDAY_CHARACTER_2016_THEME1")),
  set("amsterdamCharacter01", keys(20, "AMSTERDAM_CHARACTER_01_THEME1")),
  set("monacoCharacter01", keys(20, "MONACO_CHARACTER_01_THEME1"), keys(35, "MONACO_CHARACTER_01_THEME2")),
  set("copenhagenCharacter01", keys(20, "COPENHAGEN_CHARACTER_01_THEME1")),
  set("marrakeshCharacter01", keys(20, "MARRAKESH_CHARACTER_01_THEME1"), keys(35, "MARRAKESH_CHARACTER_01_THEME2")),
  set("shanghaiCharacter01", keys(20, "SHANGHAI_CHARACTER_01_THEME1")),
  set("barcelonaCharacter01", keys(20, "BARCELONA_CHARACTER_01_THEME1")),
  set("mexicoCharacter02", keys(20, "MEXICO_CHARACTER_02_THEME1")),
  set("stPetersburgCharacter01", keys(20, "ST_PETERSBURG_CHARACTER_01_THEME1")),
  set("chicagoCharacter01", keys(20, "CHICAGO_CHARACTER_01_THEME1")),
  set("buenosAiresCharacter01", keys(20, "BUENOS_AIRES_CHARACTER_01_THEME1")),
  set("veniceBeachCharacter01", keys(20, "VENICE_BEACH_CHARACTER_01_THEME1")),
  set("berlinCharacter01", keys(20, "BERLIN_CHARACTER_01_THEME1")),
  set("hongKongCharacter01", keys(20, "HONG_KONG_CHARACTER_01_THEME1")),
  set("newOrleansCharacter01", keys(20, "NEW_ORLEANS_THEME1"), keys(35, "NEW_ORLEANS_THEME2")),
  set("atlantaCharacter01", keys(20, "ATLANTA_CHARACTER_01_THEME1")),
  set("zurichCharacter01", keys(20, "ZURICH_CHARACTER_01_THEME1")),
  set("dubaiCharacter01", keys(20, "DUBAI_CHARACTER_01_THEME1")),
  set("macauCharacter01", keys(20, "MACAU_CHARACTER_01_THEME1")),
}

return Outfits { outfitSets = sets }
