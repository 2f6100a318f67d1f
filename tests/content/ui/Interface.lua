-- The interface as the game scene has it, with only the layers that the screen controller fills.
return ui.root "Interface" {
  layer = "2DGUI",
  UIScreenController {
    _backgroundLayer = ref "Background", _screenLayer = ref "Screens", _popupLayer = ref "Popups",
    _overlayLayer = ref "Overlay", root = ref(".", WidgetRoot), messageHelper = ref("Message", UIMessageHelper),
    adsOverlay = ref "AdsOverlay", transitionAdsOverlay = ref "TransitionAdsOverlay",
    videoAdsOverlay = ref "VideoAdsOverlay", videoAdsOverlayCloseButton = ref "VideoAdsOverlayClose",
  },
  ui.box "Background" { inset = 0 },
  ui.box "Screens" { inset = 0 },
  ui.box "Popups" { inset = 0 },
  ui.box "Overlay" { inset = 0,
    ui.label "Message" { style = "title", size = { 300, 40 }, UIMessageHelper {} },
    ui.box "AdsOverlay" { inset = 0, active = false },
    ui.box "TransitionAdsOverlay" { inset = 0, active = false },
    ui.box "VideoAdsOverlay" { inset = 0, active = false,
      ui.box "VideoAdsOverlayClose" { size = { 40, 40 } },
    },
  },
}
