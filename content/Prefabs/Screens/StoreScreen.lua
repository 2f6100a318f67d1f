-- The store: one list that scrolls between the top bar and the footer. The screen builds its rows from the templates
-- under Prefabs/Store: a header, the limited deals and the special deals.
local TOP, BOTTOM = 46, footers.HEIGHT + 8
-- The list's height on a phone of 9:16, where the screen is 569 units high; the screen makes it fit the one it is on.
local VIEW = 569 - TOP - BOTTOM

return object "StoreScreen" { layer = "2DGUI", Panel {},
  StoreScreen {
    _footerPrefab = "Prefabs/Menu/Footers/ShopFooter", _selectedFooterButton = 3,
    _scrollView = ref("Frame/List", ScrollPane), _contentLayout = ref("Frame/List/Rows", VerticalLayout),
    _shopHeaderPrefab = "Prefabs/Store/ShopHeader", _segmentDividerPrefab = "Prefabs/Store/SegmentDivider",
    _limitedDealsContainerLayoutPrefab = "Prefabs/Store/LimitedDealsContainer",
    _smallContainerLayoutPrefab = "Prefabs/Store/SmallContainerTable",
    _purchaseContainerPrefab = "Prefabs/Store/StoreCellSmall",
    _storeEventContainerSmallPrefab = "Prefabs/Store/EventCellSmall",
    _storeEventContainerBigPrefab = "Prefabs/Store/EventCellWide",
    _storeBundleContainerPrefab = "Prefabs/Store/BundleCell",
    _smallTokenSaleEventPrefab = "Prefabs/Store/FillerCell",
  },
  ui.box "Frame" { inset = 0,
    -- Behind the rows, so that a drag that starts between or on them scrolls the list too.
    ui.box "Grip" { inset = { 0, BOTTOM, 0, TOP }, touch = true, ScrollGrip { pane = ref("Frame/List", ScrollPane) } },
    object "List" {
      Panel { clips = true, depth = 2, clipCentre = { 0, (BOTTOM - TOP) / 2 }, clipSize = { 320, VIEW } },
      ScrollPane { axes = "Vertical" },
      ui.box "Rows" { size = { 300, 1 }, at = { 0, (BOTTOM - TOP + VIEW) / 2 }, VerticalLayout { alignment = "Down", padding = 0 } },
    },
  },
}
