-- The free-stuff screen: a scrolling stack of offers between the top bar and the shop's footer. The screen builds the
-- stack in code, under "View/Content", from the cell templates named here.
local TOP, BOTTOM = 58, 62

return object "FreeStuffScreen" { layer = "2DGUI", Panel {},
  FreeStuffScreen {
    _footerPrefab = "Prefabs/Menu/Footers/ShopFooter", _selectedFooterButton = 2,
    _scrollView = ref("Frame/Scroll/View", ScrollPane), _contentLayout = ref("Frame/Scroll/View/Content", VerticalLayout),
    _smallContainerLayout = "Prefabs/FreeStuff/SmallRow",
    _bigContainerPrefab = "Prefabs/FreeStuff/BigContainer",
    _smallContainerPrefab = "Prefabs/FreeStuff/SmallContainer",
    _socialContainerPrefab = "Prefabs/FreeStuff/SocialContainer",
    _dailyVideoPrefab = "Prefabs/FreeStuff/CoinEarnerVideoAds",
    _shopHeaderPrefab = "Prefabs/FreeStuff/FreeStuffHeader",
    _segmentDividerPrefab = "Prefabs/FreeStuff/SocialDivider",
  },
  ui.box "Frame" { inset = 0,
    ui.box "Scroll" { inset = { 0, BOTTOM, 0, TOP }, touch = true,
      ScrollGrip { pane = ref("Frame/Scroll/View", ScrollPane) },
      object "View" {
        Panel { clips = true, depth = 2, left = { ref "..", 0, 0 }, right = { ref "..", 1, 0 },
          bottom = { ref "..", 0, 0 }, top = { ref "..", 1, 0 } },
        ScrollPane { axes = "Vertical" },
        -- Not anchored: the content moves with the scroll, and the screen brings its top to the view's.
        ui.box "Content" { size = { 300, 1 }, VerticalLayout { alignment = "Down", padding = 0 } },
      },
    },
  },
}
