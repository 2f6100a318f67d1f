-- The boosts in short: the title over one list of the upgrade screen's rows, the consumables first and then the
-- permanent upgrades, each with its own buy button. The popup builds the rows from the screen's row template.
local WIDTH, HEIGHT = popups.WIDTH_LARGE, popups.HEIGHT_MAX
local LIST = { WIDTH - 10, HEIGHT - 64 }

return popups.popup "UpgradePopup" { size = "Large", height = HEIGHT,
  UpgradePopup {
    _header = ref("Title", Label),
    _scrollView = ref("Well/List", ScrollPane),
    _upgradePrefab = "Prefabs/Store/UpgradeRow",
    _contentLayout = ref("Well/List/Rows", VerticalLayout),
  },
  ui.label "Title" { style = "heading", text = "Boosts", size = { WIDTH - 90, 30 }, maxLines = 1, pin = "Top",
    at = { 0, -16 } },
  -- It takes touches, so that a drag that starts on a row's picture or words, or between rows, scrolls the list.
  ui.well "Well" { size = LIST, pin = "Top", at = { 0, -54 }, touch = true,
    ScrollGrip { pane = ref("List", ScrollPane) },
    object "List" { Panel { clips = true, clipSize = { LIST[1] - 4, LIST[2] - 6 }, depth = 22 },
      ScrollPane { axes = "Vertical" },
      -- The rows hang from the top of the clip. They are the upgrade screen's, a little wider than this list, so
      -- they stand a little smaller.
      ui.box "Rows" { size = { 300, 1 }, at = { 0, (LIST[2] - 6) / 2 }, scale = (LIST[1] - 6) / 300,
        VerticalLayout { alignment = "Down", padding = 0 } },
    },
  },
}
