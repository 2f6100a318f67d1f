-- The interface as the game scene has it, with only the layers that the screen controller fills and the overlays that
-- it shows: the test programs that open screens and popups each make theirs from this one.
return ui.root "Interface" {
  layer = "2DGUI",
  UIScreenController {
    _backgroundLayer = ref "Background", _screenLayer = ref "Screens", _popupLayer = ref "Popups",
    _overlayLayer = ref "Overlay", root = ref(".", WidgetRoot), messageHelper = ref("Message", UIMessageHelper),
    adsOverlay = ref "AdsOverlay", transitionAdsOverlay = ref "TransitionAdsOverlay",
    videoAdsOverlay = ref "VideoAdsOverlay", videoAdsOverlayCloseButton = ref "VideoAdsOverlayClose",
    cloudSaveOverlay = ref "CloudSaveOverlay",
  },
  ui.box "Background" { inset = 0 },
  ui.box "Screens" { inset = 0 },
  ui.box "Popups" { inset = 0 },
  ui.box "Overlay" { inset = 0,
    ui.label "Message" { style = "title", size = { 300, 40 }, UIMessageHelper {} },
    ui.box "AdsOverlay" { inset = 0, active = false },
    ui.box "TransitionAdsOverlay" { inset = 0, active = false },
    ui.box "CloudSaveOverlay" { inset = 0, active = false,
      CloudSaveOverlay { _titleLabel = ref("CloudSaveOverlayLabel", Label) },
      ui.label "CloudSaveOverlayLabel" { style = "light", size = { 260, 60 } },
    },
    ui.box "VideoAdsOverlay" { inset = 0, active = false,
      ui.box "VideoAdsOverlayClose" { size = { 40, 40 } },
    },
  },
}
