-- How the weekly tournament works: race the country, and the four medals that a week's best scores win.
local WIDTH, HEIGHT = 280, 420
local POPUP = ref("TopRunPopup", TopRunPopup)

local function category(name, medal, y)
  return ui.box(name) { size = { WIDTH - 60, 40 }, pin = "Top", at = { 0, y },
    ui.rounded "Background" { radius = 10, color = palette.cloud, inset = 0 },
    ui.sprite "Medal" { sprite = medal, size = { 26, 30 }, pin = "Left", at = { 10, 0 }, depth = 2 },
    ui.label "Title" { style = "heading", fontSize = 16, effect = "None", color = palette.white, text = "",
      size = { 150, 24 }, pin = "Left", at = { 48, 0 }, alignment = "Left", maxLines = 1, depth = 2 },
  }
end

return popups.popup "TopRunPopup" { height = HEIGHT,
  TopRunPopup {
    _title = ref("Title", Label), _line1Big = ref("Info/Text/Big", Label), _line1Small = ref("Info/Text/Small", Label),
    _buttonText = ref("OK/Face/Label", Label), _infoTextBackground = ref("Info/Background", Sprite),
    _textLayout = ref("Info/Text", VerticalLayout),
    _diamond = { title = ref("Diamond/Title", Label), background = ref("Diamond/Background", Sprite) },
    _gold = { title = ref("Gold/Title", Label), background = ref("Gold/Background", Sprite) },
    _silver = { title = ref("Silver/Title", Label), background = ref("Silver/Background", Sprite) },
    _bronze = { title = ref("Bronze/Title", Label), background = ref("Bronze/Background", Sprite) },
    _topCountryFlag = ref("Country/Flag", Sprite), _topCountryName = ref("Country/Name", Label),
  },
  ui.label "Title" { style = "heading", text = "Top Run", size = { WIDTH - 80, 30 }, maxLines = 1, pin = "Top",
    at = { 0, -22 } },
  ui.box "Country" { size = { WIDTH - 60, 24 }, pin = "Top", at = { 0, -54 },
    ui.sprite "Flag" { sprite = "Denmark", size = { 28, 20 }, pin = "Left", at = { 0, 0 } },
    ui.label "Name" { style = "heading", fontSize = 16, text = "DENMARK", size = { WIDTH - 100, 22 }, pin = "Left",
      at = { 36, 0 }, alignment = "Left", maxLines = 1 },
  },
  ui.box "Info" { size = { WIDTH - 40, 70 }, pin = "Top", at = { 0, -84 },
    ui.rounded "Background" { radius = 12, color = palette.cloud, inset = 0 },
    ui.box "Text" { size = { WIDTH - 60, 60 }, VerticalLayout { padding = 2, alignment = "Center" }, depth = 2,
      ui.label "Big" { style = "heading", fontSize = 18, effect = "None", color = palette.white, text = "",
        size = { WIDTH - 60, 24 }, maxLines = 1 },
      ui.label "Small" { style = "text", fontSize = 13, color = palette.white, text = "", size = { WIDTH - 60, 34 },
        maxLines = 2, balanced = true },
    },
  },
  category("Diamond", "icon_diamond_medal", -164),
  category("Gold", "icon_gold_medal", -208),
  category("Silver", "icon_silver_medal", -252),
  category("Bronze", "icon_bronze_medal", -296),
  ui.button "OK" { look = "primary", text = "OK", size = { 120, 44 }, pin = "Bottom", at = { 0, 18 },
    on_click = call(POPUP, "OKClicked") },
}
