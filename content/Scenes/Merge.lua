-- The game scene, loaded once by the loading screen and kept until the game ends: the run controller, the runner,
-- the guard, the cameras and the track's managers. The route manager and what it lays come from its own template.
-- The theme that the game runs in: it dresses the track, sets the fog and the sky, and names the music. Each theme has
-- the backdrop that the menu's camera sees behind the start.
local THEME = "Themes/Zemlin"
local MENU_BACKDROPS = {
  ["Themes/Zemlin"] = "Themes/Zemlin/City/MenuBackdrop",
  ["Themes/Saltmere"] = "Themes/Saltmere/MenuBackdrop",
}

-- Units; the top bar is as high as its container.
local TOP_BAR_HEIGHT = 26

-- A dimmed screen that takes every touch, hidden until the controller shows it.
local overlay = ui.builder(function(name, body)
  return ui.sprite(name) { sprite = "solid", color = palette.fade(palette.blueBlack, 0.6), inset = -2, touch = true,
    active = false }(body)
end)

return scene {
  -- The run: its speed, the run controller's state machine, and its input.
  object "Game" {
    Game {
      -- 110 rising to 220 over 200 s.
      speed = { min = 110, max = 220, rampUpDuration = 200 },
      -- The speed boards' ranges; their ramp runs on the configured duration.
      hotrodSpeedInfo = { min = 140, max = 250, rampUpDuration = 200 },
      highSpeedInfo = { min = 170, max = 280, rampUpDuration = 200 },
      speedFOVIncrease = 5,
      highSpeedFOVIncrease = 10,
      _speedChangeTransitionTime = 0.5,
      swipe = { distanceMin = 0.1, doubleTapDuration = 0.3 },
      pogoLevel = 1,
      DieSound = "Sounds/Run/Die",
      characterModelPreviewFactoryTemplate = "Prefabs/Managers/CharacterModelPreviewFactory",
      hoverboardModelPreviewFactoryTemplate = "Prefabs/Managers/HoverboardModelPreviewFactory",
    },
  },

  -- Plays a revive out once the player has paid for it or watched a video.
  object "Revive" {
    Revive { WaitForParticlesDelay = 0.144, RemoveObstaclesDistance = 250, ReviveAnimationClip = "Prefabs/Effects/ReviveAuraClip" },
  },
  -- Short sounds, on a pool of voices that the whole game shares.
  object "So" { So { initialCapacity = 16 } },
  -- The sound of every button's click.
  object "ButtonClicks" {
    SoundSource {},
    UIButtonClickSound {
      _source = ref(".", SoundSource), _clickSound = sound.play("Menu/ButtonTap", { 0.45, 0.55 }, 0.04),
    },
  },
  -- The music, muffled in the menus after the first run, with the flights' and the magnet's loops and the jingles.
  object "AudioStateLoop" {
    AudioStateLoop {
      musicPlayer = ref("Music", SoundSource),
      jetpackLoop = "Sounds/Powerups/JetpackLoop", jetpackVolume = 0.35,
      magnetLoop = "Sounds/Powerups/MagnetLoop", magnetVolume = 0.3,
      mysteryBoxOpenSound = "Music/Jingles/BoxOpen", mysteryVolume = 0.8,
      mysteryRewardShowSound = "Music/Jingles/RewardShow", mysteryRewardVolume = 0.8,
      celebrationTapSound = "Music/Jingles/Tap", celebrationTapVolume = 0.7,
      unlockSound = "Music/Jingles/Unlock", unlockSoundVolume = 0.8,
      reviveSound = "Music/Jingles/Revive", reviveVolume = 0.6,
      -- The music begins to fade back in, after 0.5 s of fading out and the hold, by the time a jingle ends: the tap's
      -- sounds for 0.6 s, the box's, the reward's and the unlock's for 1.4 to 2 s, the revive's for 2.3 s.
      pauseTime = 0.5, fadeUpTime = 2,
    },
    object "Music" { SoundSource { loops = true, lowPass = 1200 } },
  },

  -- Lends the menus cameras that draw models into textures.
  use "Prefabs/Managers/RenderTextureManager",

  use "Prefabs/Game/Character",
  use "Prefabs/Game/Guard",
  use "Prefabs/Game/CameraRig",

  object "ThemeManager" { ThemeManager { _theme = THEME } },
  -- Joins the theme's ground pieces into one model for each stretch that a chunk lays.
  object "AssetManager" { AssetManager {} },
  -- The scenery behind the track, which stays ahead of the camera, and the far skyline that rises over the horizon.
  object "EnvironmentBackground" { EnvironmentBackground {} },
  object "DistantEnvironmentController" { DistantEnvironmentController {} },
  -- What the menu's camera sees behind the track's start: the end of the line, in the theme's town.
  use(MENU_BACKDROPS[THEME] or error("There is no menu backdrop for " .. THEME .. ".")),

  -- The interface: its own camera, which draws over the world and takes the menus' touches, and the screen controller
  -- with the layers that it fills. Screens, popups and banners come from their templates as they are needed.
  ui.root "UI" {
    layer = "2DGUI", depth = 0, camera = { depth = 10 },
    edit "Camera" { name = "1normal 2D Camera" },
    UIScreenController {
      _backgroundLayer = ref "Background", _screenLayer = ref "Screens", _popupLayer = ref "Popups",
      _overlayLayer = ref "TopOverlay", _slideInLayer = ref "SlideIns", _topBarContainer = ref "TopBarContainer",
      Camera2DNormal = ref("1normal 2D Camera", Camera), root = ref(".", WidgetRoot),
      CameraOverlay2d = ref("2D Overlay Camera", Camera),
      messageHelper = ref("Message", UIMessageHelper),
      adsOverlay = ref "AdsOverlay", transitionAdsOverlay = ref "TransitionAdsOverlay",
      videoAdsOverlay = ref "VideoAdsOverlay", videoAdsOverlayCloseButton = ref "VideoAdsOverlayClose",
      videoAdsOverlayLabel = ref("VideoAdsOverlayLabel", Label), cloudSaveOverlay = ref "CloudSaveOverlay",
      FloatingTextFont = ui.TITLE_FONT,
      _topBarPrefab = "Prefabs/Menu/TopBar",
      Camera3D = ref("Camera3D", Camera), MenuElements3D = ref "MenuElements3D",
      Camera3DClip = ref("Camera3DClip", Camera), CameraOverlay2dClipping = ref("2D Overlay Clip Camera", Camera),
    },
    ui.box "Background" { inset = 0 },
    ui.box "Screens" { inset = 0 },
    -- As wide as the screen and, once the navigation lowers its foot by a unit (and by a phone's notch), as high as
    -- the bar, which takes its size from it.
    ui.box "TopBarContainer" { left = { ref "..", 0, 0 }, right = { ref "..", 1, 0 }, top = { ref "..", 1, 0 },
      bottom = { ref "..", 1, 1 - TOP_BAR_HEIGHT } },
    ui.box "Popups" { inset = 0 },
    use "Prefabs/Menu/MenuElements3D",
    -- Over every popup: the run's messages and the overlays that hold the interface still.
    object "Overlay" {
      Panel { depth = 60, left = { ref "..", 0, 0 }, bottom = { ref "..", 0, 0 }, right = { ref "..", 1, 0 },
        top = { ref "..", 1, 0 } },
      ui.label "Message" { style = "title", size = { 300, 40 }, pin = "Top", at = { 0, -120 }, maxLines = 1,
        UIMessageHelper {} },
      overlay "AdsOverlay" {},
      overlay "TransitionAdsOverlay" {},
      overlay "CloudSaveOverlay" {
        CloudSaveOverlay { _titleLabel = ref("CloudSaveOverlayLabel", Label) },
        ui.label "CloudSaveOverlayLabel" { style = "light", size = { 260, 60 } },
      },
      overlay "VideoAdsOverlay" {
        ui.label "VideoAdsOverlayLabel" { style = "light", size = { 260, 60 } },
        ui.button "VideoAdsOverlayClose" { look = "exit", icon = "sign_cross", size = { 44, 44 }, pin = "TopRight",
          at = { -14, -14 }, on_click = call(ref("UI", UIScreenController), "HideVideoAdsOverlay", false),
          VideoAdsOverlayCloseButton {} },
      },
    },
  },
  -- The bubbles and ticks over the small models of the character and board rows.
  ui.root "UIOverlayClip" {
    layer = "2DOVERLAYCLIP", depth = 0, camera = { depth = 10.7 },
    edit "Camera" { name = "2D Overlay Clip Camera" },
  },
  -- Over the interface and the 3D that popups draw on it: the texts and flashes that must not be covered.
  ui.root "UIOverlay" {
    layer = "2DOVERLAY", depth = 0, camera = { depth = 12 },
    edit "Camera" { name = "2D Overlay Camera" },
    -- The controller's overlay layer: the banners, which hang from the top edge's middle and slide down from above it,
    -- and the coins that float up from a pouch. They come over whatever a screen shows, its 3D models too, and over the
    -- overlays that hold the interface still; the texts and flashes that a popup lays here stand on panels of their
    -- own, over the banners.
    object "TopOverlay" {
      Panel { depth = -1, left = { ref "..", 0, 0 }, bottom = { ref "..", 0, 0 }, right = { ref "..", 1, 0 },
        top = { ref "..", 1, 0 } },
      ui.box "SlideIns" { size = { 320, 0 }, pin = "Top" },
    },
  },
}
