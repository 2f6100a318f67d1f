-- The celebration: a sunburst over the whole screen, the boxes and prizes on a stage of their own in front of it, and
-- three full-screen controls on top, stacked open over skip over continue. Whichever is on and highest takes a tap:
-- open while a box waits, skip while a prize is being revealed, continue once it has been paid. Skip starts on.
-- The reward's text, the hint and the flash come from Prefabs/Celebration and lie over the stage.
local C = "Prefabs/Celebration/"
local STAGE_DISTANCE = 1000  -- Units from the stage's camera to the boxes' plane; the popup fits its view to it.

-- The celebration has a sound of its own for these taps, so they make no button's click.
local function control(name, handler)
  return ui.box(name) { inset = 0, touch = true,
    handler and Button { quiet = true, onClick = { call("CelebrationPopup", handler) } } }
end

-- The double-up sticker's sway, a few degrees each way, once it has bounced in.
local STICKER_SWAY = motion.clip("StickerSway", { frames = 72, wrap = "Loop" }, {
  motion.turn("", { { 0, { 0, 0, -6 } }, { 36, { 0, 0, 6 } }, { 72, { 0, 0, -6 } } }),
})

local function prizeList(name, handler)
  return ui.button(name) { look = "secondary", text = "PRIZES", size = { 120, 36 }, at = { 0, -46 }, active = false,
    on_click = call("CelebrationPopup", handler) }
end

return object "CelebrationPopup" { layer = "2DGUI",
  CelebrationPopup {
    boxParent = ref("BoxParent", Transform), rewardLabelTemplate = C .. "RewardText",
    _prizeButtonNormal = ref "Front/PrizeLists/PrizeListNormal",
    _prizeButtonSuper = ref "Front/PrizeLists/PrizeListSuper",
    _prizeButtonMini = ref "Front/PrizeLists/PrizeListMini", _prizeButtonToken = ref "Front/PrizeLists/PrizeListToken",
    _prizeButtonNormalLabel = ref("Front/PrizeLists/PrizeListNormal/Face/Label", Label),
    _prizeButtonSuperLabel = ref("Front/PrizeLists/PrizeListSuper/Face/Label", Label),
    _prizeButtonMiniLabel = ref("Front/PrizeLists/PrizeListMini/Face/Label", Label),
    _prizeButtonTokenLabel = ref("Front/PrizeLists/PrizeListToken/Face/Label", Label),
    openButtonCollider = ref("OpenControl", BoxCollider), skipButtonCollider = ref("SkipControl", BoxCollider),
    continueButtonCollider = ref("ContinueControl", BoxCollider),
    tapToStartLabelPrefab = C .. "Hint", fleshEffectPrefab = C .. "Flash",
    newTrophyLabel = ref("Front/NewTrophy", Label),
    _bonusTextLabel = ref("Front/MultiplyButton/MultiplyVideo/Sticker/Bonus", Label),
    _weeklyHuntTopTitle = ref "Header/WeeklyHuntTitle",
    _weeklyHuntTopTitleLabel = ref("Header/WeeklyHuntTitle/Title", Label),
    _tokenCounter = ref "Header/TokenCounter", _tokenCounterLabel = ref("Header/TokenCounter/Row/TokenCount", Label),
    _tokenCounterSprite = ref("Header/TokenCounter/Row/TokenIcon", Sprite),
    mysteryBoxPrefab = C .. "MysteryBox", superMysteryBoxPrefab = C .. "SuperMysteryBox",
    miniMysteryBoxPrefab = C .. "MiniMysteryBox", tokenMysteryBoxPrefab = C .. "TokenMysteryBox",
    hiddenPrizePrefab_blue = C .. "HiddenPrizeBlue", hiddenPrizePrefab_green = C .. "HiddenPrizeGreen",
    hiddenPrizePrefab_red = C .. "HiddenPrizeRed", achievementBagPrefab = C .. "AwardBag",
    superMysteryBoxEffectPrefab = C .. "BoxEffect", roundGlowEffectPrefab = C .. "RoundGlow",
    GlowEffect = ref("Glow", MeshRenderer),
    normalBackground = "Textures/Celebration/Normal", awardsBackground = "Textures/Celebration/Awards",
    _weeklyHuntBackground = "Textures/Celebration/WeeklyHunt", _weeklyHuntStripe = "Textures/Celebration/Stripe",
    characterEventBackgroundTexture = "Textures/Celebration/CharacterEvent",
    backgroundTexture = ref("Background", TextureWidget), stripePanel = ref("Stripes", Transform),
    _bragCelebrationHandlerPrefab = C .. "BragCelebration",
    _mysteryBoxMultiplyButton = ref("Front/MultiplyButton", MysteryBoxMultiplyButton),
    _multiplyRewardClip = "Music/Jingles/RewardShow",
    _stageCamera = ref("StageCamera", Camera), _stageDistance = STAGE_DISTANCE,
    -- An unlocked character's or board's name stands over the model, as the high score's title does: under it, the
    -- name lay on the shoes and across the board.
    _labelPositionCelebration = { 0, 130, -5 },
    -- The coin box as far across as the screens keep theirs, so that it ends inside the narrowest screen, and lower,
    -- under the banners that slide down from the top edge and clear of the prize list's button: a mission done at game
    -- over leaves the coins in view as they count up. Low enough, too, that a thousand coins, which widen the box
    -- towards the middle, leave it clear of the prize list's button and that button's shadow.
    _coinBoxPosition = { 0, -22, 0 },
    rewardsTopRun = { C .. "TopRunMedal1", C .. "TopRunMedal2", C .. "TopRunMedal3", C .. "TopRunMedal4",
      C .. "TopRunRank" },
    rewardBronzeCan = C .. "CanBronze", rewardSilverCan = C .. "CanSilver", rewardGoldCan = C .. "CanGold",
    rewardDiamondCan = C .. "CanDiamond", rewardCoins = C .. "Coins", rewardCoinsJackpot = C .. "CoinsJackpot",
    rewardPowerupHoverboard = C .. "Hoverboard", rewardPowerupHeadstart2000 = C .. "Headstart",
    rewardPowerupScoreBooster = C .. "ScoreBooster", rewardTokenSlick = C .. "TokenSlick",
    rewardTokenTricky = C .. "TokenTricky", rewardTokenFresh = C .. "TokenFresh", rewardTokenSpike = C .. "TokenSpike",
    rewardTokenZivudo = C .. "TokenZivudo", trophyDiamond = C .. "TrophyDiamond", trophyGoldBar = C .. "TrophyGoldBar",
    trophyChainClock = C .. "TrophyChainClock", trophyChainDollar = C .. "TrophyChainDollar",
    trophyGoldSkull = C .. "TrophyGoldSkull", trophyHeadphones = C .. "TrophyHeadphones",
    trophyLPBlack = C .. "TrophyLPBlack", trophyTapeBlack = C .. "TrophyTapeBlack", rewardKey = C .. "Key",
    rewardSpecialBoard = C .. "SpecialBoard",
  },
  Panel { depth = 30 },

  ui.texture "Background" { texture = "Textures/Celebration/Normal", inset = -2 },
  ui.box "Stripes" { inset = 0 },

  -- The boxes and prizes, drawn by a camera of their own after the interface's.
  object "Stage" {
    layer = "CELEBRATION",
    object "StageCamera" { at = { 0, 0, -STAGE_DISTANCE },
      Camera { depth = 11, clears = "Depth", layerMask = layer_mask("CELEBRATION"), fieldOfView = 30,
        nearPlane = 0.5, farPlane = 12 },
    },
    object "BoxParent" {
      use(C .. "Glow") { at = { 0, 15, 150 } },
    },
  },

  control("ContinueControl", "StopWaitingForInput"),
  control("SkipControl", "SkipNow"),
  control("OpenControl"),

  -- What lies over the background and its stripes: a panel of its own above the popup's, as the stripes, which stand
  -- at the top of theirs, would otherwise cross the header's letters, the counter and the buttons.
  object "Front" {
    Panel { depth = 31 },
    -- The weekly hunt's header, drawn with the texts over the stage: the rays behind a prize reach higher than the
    -- header's lower edge on the squatter screens, and would otherwise lie across the ribbon and the counter. The ribbon
    -- hangs clear of a banner resting at the top edge, as an award earned by the prize slides one down at once.
    object "Header" {
      layer = "2DOVERLAY",
      Panel { depth = 32 },
      ui.ribbon "WeeklyHuntTitle" { text = "", size = { 260, 56 }, pin = "Top", at = { 0, -68 }, active = false },
      -- The token and its count side by side in the middle of a pill that grows with the count, a little under the
      -- ribbon's tails. The pill grows about its own middle: the popup moves it beside the coin box over a doubled
      -- token.
      ui.box "TokenCounter" { size = { 100, 36 }, pin = "Top", at = { 0, -132 }, active = false,
        ui.rounded "Back" { radius = 12, color = palette.fade(palette.midnight, 0.55), inset = 0 },
        ui.box "Row" { size = { 1, 26 },
          HorizontalLayout { padding = 6, mode = "OnUpdate", autosizeWidget = true, autosizeWidgetMargin = 24,
            autosizeWidgetMinWidth = 100, targetWidget = ref("TokenCounter", Widget), adjustWidgetPosition = false },
          ui.sprite "TokenIcon" { sprite = "coin", size = { 26, 26 } },
          ui.label "TokenCount" { style = "number", fontSize = 18, text = "0 / 0", maxLines = 1 },
        },
      },
    },
    ui.label "NewTrophy" { style = "title", size = { 260, 32 }, at = { 0, 120 }, text = "", maxLines = 1,
      active = false },

    -- Over the controls, so that they take their own taps. The popup sets each button's height below the screen's top
    -- edge, where this holder lies, clear of the box in the middle.
    ui.box "PrizeLists" { size = { 320, 0 }, pin = "Top",
      prizeList("PrizeListNormal", "PrizeListNormalClicked"),
      prizeList("PrizeListSuper", "PrizeListSuperClicked"),
      prizeList("PrizeListMini", "PrizeListMiniClicked"),
      prizeList("PrizeListToken", "PrizeListTokenClicked"),
    },
    -- The double-up offer under the prize: a video button, with a sticker that bounces in on its shoulder and then
    -- sways. Both go with the button.
    ui.box "MultiplyButton" { size = { 200, 56 }, at = { 0, -158 },
      MysteryBoxMultiplyButton { _multiplyButton = ref("MultiplyVideo", RewardForVideoButton),
        _stickerSceneObject = ref "Sticker", _stickerAnimation = ref("Sticker", ClipPlayer) },
      use "Prefabs/Popups/Parts/RewardForVideoButton" { name = "MultiplyVideo", active = false,
        -- A prize multiplied by three or four shows what it becomes, the amount beside its icon, in the title's place.
        edit(RewardForVideoButton { _multiplierLayout = ref("Active/Multiplier", HorizontalLayout),
          _multiplierRewardLabel = ref("Active/Multiplier/Amount", Label),
          _rewardSprite = ref("Active/Multiplier/Icon", Sprite) }),
        edit "Active" {
          ui.box "Multiplier" { size = { 10, 32 }, at = { 0, 2 }, HorizontalLayout { padding = 6 }, active = false,
            ui.label "Amount" { style = "button", text = "", maxLines = 1 },
            ui.sprite "Icon" { sprite = "", size = { 32, 32 } },
          },
        },
        object "Sticker" { at = { 78, 26 }, active = false,
          ClipPlayer { clips = { STICKER_SWAY }, defaultClip = STICKER_SWAY, playsWhenEnabled = false },
          ui.rounded "Back" { radius = 10, color = palette.ruby, size = { 74, 26 }, depth = 6,
            ui.rounded "Rim" { radius = 8, color = palette.peach, inset = 2, depth = 7 },
            ui.rounded "Face" { radius = 7, color = palette.ruby, inset = 4, depth = 8 },
          },
          ui.label "Bonus" { style = "number", fontSize = 14, text = "BONUS", size = { 64, 18 }, depth = 9,
            maxLines = 1 },
        },
      },
    },
  },
}
