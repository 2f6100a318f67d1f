-- The ads consent: the legal text with its privacy link, a box to tick, and OK, which waits for the tick. There is
-- nothing to refuse with and nothing that closes it. The row at the bottom switches the legal texts' language.
local WIDTH, HEIGHT = 300, 460
local LANGUAGES = { { "EN", "English" }, { "FR", "French" }, { "IT", "Italian" }, { "DE", "German" },
  { "ES", "Spanish" }, { "PT", "Portuguese" } }
local LANGUAGE_BUTTON, LANGUAGE_GAP = 38, 6

local languageButtons = {}
for index, language in ipairs(LANGUAGES) do
  local x = (index - (#LANGUAGES + 1) / 2) * (LANGUAGE_BUTTON + LANGUAGE_GAP)
  languageButtons[index] = ui.button("Language" .. language[1]) { look = "tertiary", text = language[1],
    size = { LANGUAGE_BUTTON, 30 }, pin = "Bottom", at = { x, 16 }, on_click = call("ConsentPopup", language[2]) }
end

-- A wide switch: a tick box on the left and what it means beside it. Untick shows the light, tick hides it.
local accept = ui.box "Accept" { size = { WIDTH - 60, 48 }, at = { 0, -88 }, touch = true,
  Button { onClick = { call("ConsentPopup", "CheckboxClicked") } },
  ui.sprite "AcceptFill" { sprite = "button", color = palette.grass, inset = 0 },
  ui.sprite "AcceptOverlay" { sprite = "button_light", color = palette.grape, inset = 0 },
  ui.sprite "Box" { sprite = "well", color = palette.cloud, borderScale = 0.7, size = { 32, 32 }, pin = "Left",
    at = { 10, 2 },
    ui.sprite "CheckMark" { sprite = "sign_check", color = palette.fade(palette.grass, 0), size = { 26, 26 } },
  },
  ui.label "AcceptLabel" { style = "button", text = "Tap to agree", fontSize = 18, effectColor = palette.verdun,
    size = { WIDTH - 60 - 62, 34 }, maxLines = 1, pin = "Left", at = { 52, 2 } },
}

return popups.popup "ConsentPopup" { height = HEIGHT, size = "Large", close = false,
  ConsentPopup { _consentLongDetails = ref("Details", Label), _consentAffirmation = ref("Affirmation", Label),
    _okLabel = ref("Ok/Face/Label", Label), _acceptLabel = ref("AcceptLabel", Label),
    _okButton = ref("Ok", UIButtonOverlayOff), _acceptButtonFill = ref("AcceptFill", Sprite),
    _acceptButtonOverlay = ref("AcceptOverlay", Sprite), _checkMarkSprite = ref("CheckMark", Sprite) },
  ui.label "Affirmation" { style = "heading", text = "Ads keep Zemlin Trekkers free to play.", size = { WIDTH - 40, 52 },
    maxLines = 2, pin = "Top", at = { 0, -22 } },
  ui.label "Details" { text = "", markup = true, fontSize = 14, size = { WIDTH - 40, 190 }, balanced = true,
    at = { 0, 60 }, touch = true, Button { onClick = { call("ConsentPopup", "PrivacyPolicyClicked") } } },
  accept,
  popups.switchable_button("Ok", { text = "Continue", size = { 170, 46 }, pin = "Bottom", at = { 0, 62 },
    on_click = call("ConsentPopup", "AllowClicked") }),
  languageButtons,
}
