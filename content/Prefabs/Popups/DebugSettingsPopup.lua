-- The developers' switches, and a door to each tester. It opens from the settings popup's debug button, which only a
-- debug build keeps.
local COLUMN = { -64, 64 }

local function toggle(name, kind, index)
  return testers.button(name) { text = name, look = "tertiary", size = { 244, 32 }, pin = "Top",
    at = { 0, -48 - (index - 1) * 38 },
    kind { _titleLabel = ref(name .. "/Face/Label", Label) },
  } { edit(Button { onClick = { call(name, "Click") } }) }
end

local function door(name, text, popup, index)
  local row = (index - 1) // 2
  return testers.button(name) { text = text, look = "secondary", size = { 120, 32 }, pin = "Top",
    at = { COLUMN[(index - 1) % 2 + 1], -216 - row * 38 },
    UIButtonChangeScreen { screenChangeType = "PushPopup", _popupName = popup },
  }
end

return popups.popup "DebugSettingsPopup" { size = "Large", height = 358,
  DebugSettingsPopup {},
  testers.title "Debug",
  toggle("Invincible", CharacterInvincibleButton, 1),
  toggle("Obstacles", CharacterIgnoreObstaclesButton, 2),
  toggle("FPS", FPSCounterButton, 3),
  toggle("Memory", FreeMemoryButton, 4),
  door("Ads", "Ads", "AdSystemTesterPopup", 1),
  door("Events", "Events", "EventTesterPopup", 2),
  door("Rewards", "Rewards", "CelebrationTesterPopup", 3),
  door("ABTests", "A/B tests", "ABTestTesterPopup", 4),
  door("WeeklyHunt", "Weekly hunt", "WeeklyHuntTesterPopup", 5),
  door("Characters", "Characters", "CharacterOwnagePopup", 6),
}
