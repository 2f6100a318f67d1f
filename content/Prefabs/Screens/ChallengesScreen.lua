-- The challenges: the word hunt, the missions and the weekly hunt, a page each between the top bar and a row of page
-- buttons, which the screen makes in code after its first button back to the menu.
local TOP, FOOTER = 56, 58

return object "ChallengesScreen" { layer = "2DGUI", Panel {},
  ChallengesScreen {
    _footerGuideWidget = ref("Frame/Footer", Widget), _pageGuideWidget = ref("Frame/Pages", Widget),
    _footerLayout = ref("Frame/Footer", HorizontalLayout),
    _footerButtonPrefab = "Prefabs/Menu/Footers/FooterButton",
    _pagePrefabs = { "Prefabs/Challenges/DailyChallengePage", "Prefabs/Challenges/MissionsPage",
      "Prefabs/Challenges/WeeklyHuntPage" },
  },
  ui.box "Frame" { inset = 0,
    ui.box "Pages" { inset = { 10, FOOTER + 4, 10, TOP } },
    ui.box "Footer" { size = { 316, 52 }, pin = "Bottom", at = { 0, 4 }, HorizontalLayout { padding = 2 } },
  },
}
