-- A limited character on offer: its name and tag (or the shown outfit's title) over a stage where it stands, the
-- time left of the offer, its outfits and the button that buys or selects what is shown.
local WIDTH = popups.WIDTH_MEDIUM

return popups.popup "LimitedCharacterPopup" { height = 420,
  LimitedCharacterPopup {
    _characterAnchor = ref "Stage/CharacterAnchor",
    _nameTitle = ref("Name", Label), _nameSubTitle = ref("Subtitle", Label),
    _characterThemeShifter = ref("Outfits", UICharacterThemeShifter),
    _timerPrefab = "Prefabs/Challenges/DailyTimer", _timerParent = ref("Stage/TimerSlot", Widget),
    _characterSelectButtonPrefab = "Prefabs/Menu/Characters/CharacterSelectButton",
    _characterSelectButtonParent = ref("ButtonSlot", Widget),
  },
  ui.label "Name" { style = "heading", fontSize = 24, text = "", size = { WIDTH - 70, 28 }, pin = "Top",
    at = { 0, -18 }, maxLines = 1, depth = 3 },
  ui.label "Subtitle" { style = "note", fontSize = 14, text = "", size = { WIDTH - 60, 18 }, pin = "Top",
    at = { 0, -46 }, maxLines = 1, depth = 3 },
  ui.rounded "Stage" { radius = 14, size = { WIDTH - 30, 220 }, pin = "Top", at = { 0, -68 }, depth = 2,
    gradient = { palette.hex "F7B267", palette.hex "FCE3C4" },
    -- The countdown grows leftwards from its slot.
    ui.box "TimerSlot" { size = { 1, 1 }, pin = "TopRight", at = { -12, -18 } },
    -- The character's placement is shared with the other character popups; this stage is smaller, so the anchor
    -- shrinks it and stands its feet near the bottom.
    ui.box "CharacterAnchor" { size = { 1, 1 }, at = { 0, -55 }, scale = 0.75 },
  },
  selectbuttons.looks("Outfits", UICharacterThemeShifter {
    _defaultCharacterThemeButton = ref "Outfits/Default", _customCharacterThemeButton = ref "Outfits/Custom",
    _selectedMarker = ref("Outfits/Marker", Transform),
  }, "Prefabs/Menu/Characters/OutfitButton", { pin = "Top", at = { 0, -312 } }),
  ui.box "ButtonSlot" { size = { 170, 50 }, pin = "Bottom", at = { 0, 18 } },
}
