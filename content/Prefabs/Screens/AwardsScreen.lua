-- The awards: one list of cells under the top bar and above the menus' footer, those ready to collect first.
local ScrollView = typed "TScrollView.ScrollView"
local TOP_BAR, FOOTER = 52, 60

return object "AwardsScreen" { layer = "2DGUI", Panel {},
  AwardsScreen {
    _footerPrefab = "Prefabs/Menu/Footers/MeFooter", _selectedFooterButton = 3,
    _awardPrefab = "Prefabs/Screens/Awards/AwardCell",
    _finishedAwardPrefab = "Prefabs/Screens/Awards/AwardFinishedCell",
    _titlePrefab = "Prefabs/Screens/Awards/AwardTitleCell",
    _spacerPrefab = "Prefabs/Screens/Awards/AwardSpacerCell",
    _awardListView = ref("List", ScrollView), _scrollPanel = ref("List", Panel),
  },
  ui.box "Frame" { inset = 0,
    ui.box "Area" { inset = { 10, FOOTER, 10, TOP_BAR },
      -- Behind the cells, so that a drag that starts between them scrolls the list too.
      ui.box "Grip" { inset = 0, touch = true, ScrollGrip { pane = ref("Area/List", ScrollPane) } },
      ui.scroll_list("List", 8, 0, 4),
    },
  },
}
