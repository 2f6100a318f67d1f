-- The missions page: the header on top and, under it, the two rows of mission cells that take turns as the sets
-- change. The challenges screen sizes the page to its guide; the cells share what is left under the header.
local WIDTH, HEIGHT, TOP = 300, 420, 80

local function row(name)
  return ui.box(name) { left = { ref "..", 0, 6 }, right = { ref "..", 1, -6 }, bottom = { ref "..", 0, 6 },
    top = { ref "..", 1, -TOP - 6 }, VerticalLayout { padding = 6, alignment = "Center" } }
end

return ui.box "MissionsPage" { size = { WIDTH, HEIGHT }, layer = "2DGUI",
  MissionsPage {
    topContainer = ref("Top", Widget),
    _topPrefab = "Prefabs/Challenges/PageTop",
    _missionCellPrefab = "Prefabs/Challenges/MissionCell",
    _missionCellLayouts = { ref("Cells0", VerticalLayout), ref("Cells1", VerticalLayout) },
    _cellAnimationDuration = 1, _cellAnimationDelay = 0.1,
    _missionSetProgressPrefab = "Prefabs/Challenges/MissionSetProgress",
  },
  ui.box "Top" { size = { WIDTH, TOP }, pin = "Top" },
  row "Cells0", row "Cells1",
}
