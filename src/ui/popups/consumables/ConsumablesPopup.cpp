/*
 * Sells one consumable at a time, for coins or for a watched video, with its 3D model shown on the
 * popup. Whether a run is in progress decides the item on offer, the height with or without the
 * coin box, the use of the 3D camera and whether a touch on the background closes it. Show leads
 * to Setup, which places the models, fills the labels, updates the video button and subscribes to
 * events; Hide puts the models away and unsubscribes. Two pieces of state link the video steps:
 * _videoButtonTrackingState keeps the outcome of the last check for the tracking, and
 * _isVideoPlaying tells whether a video's end or closing still matters.
 */
#include "ui/popups/consumables/ConsumablesPopup.h"

#include <algorithm>

#include "ads/AdLocationInfo.h"
#include "ads/AdSystemManager.h"
#include "ads/AdTrackingSystemLogger.h"
#include "analytics/Flurry.h"
#include "data/consumables/SellConsumable.h"
#include "data/cooldowns/CooldownManager.h"
#include "data/texts/Strings.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "foundation/layout/WidgetUtils.h"
#include "run/game/Game.h"
#include "run/input/InputManager.h"
#include "save/facades/InventorySave.h"
#include "save/store/SaveManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/consumables/SellConsumablesHelper.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

ENGINE_REGISTER(ConsumablesPopup);

namespace {

constexpr char INVENTORY_ITEM_COUNTER[] = "INVENTORY_ITEM_COUNTER";

// The popup's size with and without the coin box above its content.
constexpr int HEIGHT_WITH_COIN_BOX = 320;
constexpr int HEIGHT_WITHOUT_COIN_BOX = 283;
// An offset from the top edge: the content moves by 52 to make room for the coin box, while the
// popup grows by only 320 - 283 = 37.
constexpr int CONTENT_TOP_WITH_COIN_BOX = -52;
constexpr Vec3 COIN_BOX_OFFSET{10, -6, 0};

// The effect background's gradient, top to bottom.
constexpr Color32 EFFECT_TOP{0x02, 0x84, 0xD1, 0xFF};
constexpr Color32 EFFECT_BOTTOM{0x00, 0xE5, 0xFF, 0xFF};

// A type without a purchase event of its own gives an empty name, not null.
const char* PurchaseEventFor(UpgradeType upgradeType) {
    switch (upgradeType) {
        case UpgradeType::hoverboard:
            return Flurry::EVENT_BUY_HOVERBOARD_FROM_POPUP;
        case UpgradeType::headstart2000:
            return Flurry::EVENT_BUY_HEADSTART_FROM_POPUP;
        case UpgradeType::scorebooster:
            return Flurry::EVENT_BUY_SCOREBOOSTER_FROM_POPUP;
        default:
            return "";
    }
}

// Sets the colours together with the text, so whatever colours the layout gave the label are
// replaced at the first call.
void SetText(const Ref<Label>& label, const std::string& text) {
    if (!label) {
        return;
    }
    const Ref<ColorData> colors = ColorData::instance();
    label->SetText(text);
    label->SetColor(colors->white);
    label->SetEffectColor(colors->shadow);
}

}  // namespace

void ConsumablesPopup::Describe(TypeBuilder<ConsumablesPopup>& type) {
    type.Base<UIPopup>()
        .Field("_bgFill", &ConsumablesPopup::_bgFill)
        .Field("_consumableTitle", &ConsumablesPopup::_consumableTitle)
        .Field("_consumableCount", &ConsumablesPopup::_consumableCount)
        .Field("_consumablePrice", &ConsumablesPopup::_consumablePrice)
        .Field("_consumableDescription", &ConsumablesPopup::_consumableDescription)
        .Field("_glowSprite", &ConsumablesPopup::_glowSprite)
        .Field("_contentPanel", &ConsumablesPopup::_contentPanel)
        .Field("_modelGuideWidget", &ConsumablesPopup::_modelGuideWidget)
        .Field("_effectBG", &ConsumablesPopup::_effectBG)
        .Field("_hoverboardPrefab", &ConsumablesPopup::_hoverboardPrefab)
        .Field("_headstartPrefab", &ConsumablesPopup::_headstartPrefab)
        .Field("_scoreboosterPrefab", &ConsumablesPopup::_scoreboosterPrefab)
        .Field("_animCurve", &ConsumablesPopup::_animCurve)
        .Field("_animationTime", &ConsumablesPopup::_animationTime)
        .Field("_modelAnimScaling", &ConsumablesPopup::_modelAnimScaling)
        .Field("_glowAnimScaling", &ConsumablesPopup::_glowAnimScaling)
        .Field("_buttonLayout", &ConsumablesPopup::_buttonLayout)
        .Field("_watchVideoButton", &ConsumablesPopup::_watchVideoButton)
        .Field("_videoButtonOverlay", &ConsumablesPopup::_videoButtonOverlay)
        .Field("_videoButtonNormalState", &ConsumablesPopup::_videoButtonNormalState)
        .Field("_videoButtonFreeLabel", &ConsumablesPopup::_videoButtonFreeLabel)
        .Field("_videoTvIconContainer", &ConsumablesPopup::_videoTvIconContainer)
        .Field("_videoTvIconPrefab", &ConsumablesPopup::_videoTvIconPrefab)
        .Handler("OnCoinsButtonClicked", &ConsumablesPopup::OnCoinsButtonClicked)
        .Handler("OnVideoButtonClicked", &ConsumablesPopup::OnVideoButtonClicked)
        .Handler("BackgroundClicked", &ConsumablesPopup::BackgroundClicked);
}

// A game in progress is not enough: the top screen must be the in-game one, and the helper must
// exist, so the answer is false before Init has made it. Methods ask again each time because the
// top screen can change while the popup lives.
bool ConsumablesPopup::isInRun() const {
    const Ref<Game> game = Game::Instance();
    return game && game->IsInGame.Value() && _consumablesHelper &&
           Navigation::GetTopScreenName() == UIScreens::INGAME_SCREEN;
}

void ConsumablesPopup::Init() {
    // Made first because isInRun tests it and the video and purchase methods call it without a
    // check.
    _consumablesHelper = MakeShared<SellConsumablesHelper>();
    // Taken before any purchase animation can run, so RestoreGlow always returns to the layout's
    // own values.
    if (_glowSprite) {
        _originalGlowAlpha = _glowSprite->Alpha();
        _originalGlowScale = _glowSprite->Node().LocalScale();
    }
    // Made ahead of the first showing and hidden straight away; ShowModel switches on the one that
    // is needed.
    CreateModels();
    HideModels();
    // Built once and kept switched off. SetSize alone decides afterwards when it is seen.
    if (!_coinboxFundsDisabled && _bgFill) {
        _coinboxFundsDisabled = InitializeCoinbox(Ref<Transform>(&_bgFill->Node()), false, true, true,
                                                  COIN_BOX_OFFSET.x, COIN_BOX_OFFSET.y, COIN_BOX_OFFSET.z);
    }
    if (_coinboxFundsDisabled) {
        _coinboxFundsDisabled->SetActive(false);
    }
}

void ConsumablesPopup::WhenDestroyed() {
    // The models stand under the menu models' anchor, outside the popup, so a refresh of the interface would leave
    // them behind for the next popup to make again beside them.
    for (const Ref<SceneObject>& model : {_hoverboardUIModel, _headstartUIModel, _scoreboosterUIModel}) {
        if (model) {
            Destroy(model);
        }
    }
}

void ConsumablesPopup::Show() {
    const bool inRun = isInRun();
    // Outside a run the offer is the hoverboard. In a run it is the active consumable, and if
    // there is none Setup returns at once, with no labels filled and no events subscribed, while
    // the size is still set below.
    Setup(inRun ? SellConsumable::activeConsumable() : std::optional(SellableConsumable::hoverboard()));
    SetSize(inRun);
}

void ConsumablesPopup::SetSizeToNoCoinBox() {
    SetSize(false);
}

void ConsumablesPopup::SetSizeToAddedCoinBox() {
    SetSize(true);
}

void ConsumablesPopup::SetSize(bool withCoinBox) {
    if (_bgFill) {
        _bgFill->SetHeight(withCoinBox ? HEIGHT_WITH_COIN_BOX : HEIGHT_WITHOUT_COIN_BOX);
    }
    if (_contentPanel) {
        _contentPanel->SetAnchorOffset(Edge::Top, withCoinBox ? CONTENT_TOP_WITH_COIN_BOX : 0);
    }
    if (_coinboxFundsDisabled) {
        _coinboxFundsDisabled->SetActive(withCoinBox);
    }
    // Comes after the height, the content offset and the coin box have changed, so that the
    // anchors are worked out from the new values.
    if (_bgFill) {
        Widgets::UpdateAnchors(_bgFill->Node());
    }
}

void ConsumablesPopup::Setup(const std::optional<SellableConsumable>& consumable) {
    if (!consumable) {
        return;
    }
    // Init may have run before the models' anchor existed, so creation is tried again here; models
    // already made are left alone.
    CreateModels();
    PlaceModels();
    const bool inRun = isInRun();
    // The 3D camera is switched on for a run only, and Hide switches it off under the same
    // condition.
    if (inRun) {
        if (Navigation::Camera3D()) {
            Navigation::Camera3D()->SetEnabled(true);
        }
        _consumablesHelper->DidShowConsumablesPopup(inRun);
    }
    SetText(_consumableTitle, Strings::Get(consumable->header));
    // Reads the saved amount for the opening; later changes arrive through OnPowerupsChanged.
    SetText(_consumableCount,
            Format(Strings::Get(INVENTORY_ITEM_COUNTER), InventorySave::GetAmount(consumable->upgradeType)));
    SetText(_consumablePrice, std::to_string(consumable->price));
    SetText(_consumableDescription, Strings::Get(consumable->description));
    if (_effectBG) {
        _effectBG->SetGradient(EFFECT_TOP.ToColor(), EFFECT_BOTTOM.ToColor());
    }
    ShowModel(consumable->upgradeType);
    UpdateVideoButtonState();
    Subscribe();
    // Aligned last, because UpdateVideoButtonState may have added the video button to the row or
    // taken it out.
    if (_buttonLayout) {
        _buttonLayout->Align();
    }
}

// Can be called any number of times. Without the controller or its anchor it makes nothing, and a
// later call can catch up.
void ConsumablesPopup::CreateModels() {
    const Ref<UIModelController> models = UIModelController::Instance();
    const Ref<SceneObject> anchor = models ? models->TutorialPopupAnchor : Ref<SceneObject>();
    if (!anchor) {
        return;
    }
    // Takes the field by reference and fills it only if it is empty and has a prefab, so a
    // repeated call completes what is missing and doubles nothing.
    const auto make = [&anchor](Ref<SceneObject>& model, const Ref<SceneObject>& prefab) {
        if (!model && prefab) {
            model = WidgetUtils::PlaceModelUnderAnchor(Instantiate(prefab), Ref<Transform>(&anchor->Node()),
                                                       anchor->Layer());
        }
    };
    make(_hoverboardUIModel, _hoverboardPrefab);
    make(_headstartUIModel, _headstartPrefab);
    make(_scoreboosterUIModel, _scoreboosterPrefab);
}

void ConsumablesPopup::PlaceModels() {
    const struct {
        Ref<SceneObject> model;
        const ModelPlacement& placement;
    } models[] = {
        {_hoverboardUIModel, HOVERBOARD_PLACEMENT},
        {_headstartUIModel, HEADSTART_PLACEMENT},
        {_scoreboosterUIModel, SCOREBOOSTER_PLACEMENT},
    };
    for (const auto& [model, placement] : models) {
        // Without the guide widget the models stay where CreateModels put them.
        if (model && _modelGuideWidget) {
            WidgetUtils::PositionModelOnSprite(_modelGuideWidget, model, placement.position, placement.rotation,
                                               placement.scale);
        }
    }
}

// Only switches on: a model shown earlier stays until HideModels. A type other than the three
// activates the model screen but no model.
void ConsumablesPopup::ShowModel(UpgradeType upgradeType) {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ActivateModelScreen(UIModelController::ModelScreen::TutorialPopup);
    }
    const Ref<SceneObject> shown = upgradeType == UpgradeType::scorebooster    ? _scoreboosterUIModel
                                   : upgradeType == UpgradeType::headstart2000 ? _headstartUIModel
                                   : upgradeType == UpgradeType::hoverboard    ? _hoverboardUIModel
                                                                               : Ref<SceneObject>();
    if (shown) {
        shown->SetActive(true);
    }
}

// Switches off all three models along with their screen, so the caller need not know which one was
// showing.
void ConsumablesPopup::HideModels() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->DeactivateModelScreen(UIModelController::ModelScreen::TutorialPopup);
    }
    for (const Ref<SceneObject>& model : {_hoverboardUIModel, _headstartUIModel, _scoreboosterUIModel}) {
        if (model) {
            model->SetActive(false);
        }
    }
}

// More than a question: it resets the tracking state and may log an event, so an extra call
// changes what is reported. No video location leaves NotSet, no charge gives Cooldown, and a video
// that is not loaded gives NoFill, all with the button hidden. Only Fill returns true.
bool ConsumablesPopup::ShouldShowVideoButton() {
    _videoButtonTrackingState = VideoButtonTrackingState::NotSet;
    const bool inRun = isInRun();
    if (!_consumablesHelper->IsConsumableVideoLocationAvailable(inRun)) {
        return false;
    }
    const UpgradeType upgradeType = _consumablesHelper->GetConsumableUpgradeType(inRun);
    // Tested before the video itself, so a popup opened during the cooldown does not count as an
    // attempt to fill.
    if (!CooldownManager::HasCharge(SellConsumablesHelper::CooldownIdFor(upgradeType))) {
        _videoButtonTrackingState = VideoButtonTrackingState::Cooldown;
        return false;
    }
    const bool loaded = _consumablesHelper->IsConsumableVideoCached(inRun);
    _videoButtonTrackingState = loaded ? VideoButtonTrackingState::Fill : VideoButtonTrackingState::NoFill;
    const std::string name = EnumName(upgradeType);
    Flurry::LogEventWithSeveralParameters(Flurry::EVENT_CONSUMABLE_VIDEO_FILL_ATTEMPT,
                                          Flurry::Parameters{
                                              {"consumable", name},
                                              {"video status", (loaded ? "Fill-" : "NoFill-") + name},
                                          });
    return loaded;
}

void ConsumablesPopup::UpdateVideoButtonState() {
    // Hidden first, so that the case without a video needs no branch of its own.
    if (_watchVideoButton) {
        _watchVideoButton->SetActive(false);
    }
    const bool inRun = isInRun();
    // Called even if the layout has no video button, because the tracking at the end of this
    // method and TrackConsumablePurchase read the state it sets.
    const bool shown = ShouldShowVideoButton();
    if (shown && _watchVideoButton) {
        _watchVideoButton->SetActive(true);
        SetText(_videoButtonFreeLabel, Format(Strings::Get("CONSUMABLES_POPUP_FREE_TEXT"),
                                              _consumablesHelper->GetConsumableRewardForVideo(inRun)));
        if (_videoButtonNormalState) {
            if (const Ref<HorizontalLayout> layout = _videoButtonNormalState->Get<HorizontalLayout>()) {
                layout->Align();
            }
        }
        // Copied at the first showing of the button and kept, so later updates do not stack icons
        // in the container.
        if (!_videoTvIcon && _videoTvIconContainer && _videoTvIconPrefab) {
            _videoTvIcon = Widgets::AddCopy(_videoTvIconContainer->Owner(), _videoTvIconPrefab);
            if (const Ref<Widget> widget = _videoTvIcon ? _videoTvIcon->Get<Widget>() : nullptr) {
                widget->SetSize(_videoTvIconContainer->Width(), _videoTvIconContainer->Height());
            }
        }
        if (_consumablesHelper->IsConsumableVideoCached(inRun)) {
            if (_videoButtonNormalState) {
                _videoButtonNormalState->SetActive(true);
            }
            if (_videoButtonOverlay) {
                _videoButtonOverlay->SetActive(true);
            }
        }
    }
    // NoFill is logged too, although the button stays hidden then: the attempt was made. A
    // cooldown or a missing location is not an attempt.
    const bool tracked = _videoButtonTrackingState == VideoButtonTrackingState::NoFill ||
                         _videoButtonTrackingState == VideoButtonTrackingState::Fill;
    if (tracked) {
        if (const AdLocationInfo* location = _consumablesHelper->GetAdLocationInfo(inRun)) {
            AdTrackingSystemLogger::LogAttemptToShowButtonFlow(*location);
        }
    }
}

void ConsumablesPopup::OnCoinsButtonClicked() {
    const bool inRun = isInRun();
    // The outcome comes through the two callbacks; the purchase animation and its tracking belong
    // to the success one.
    _consumablesHelper->MakePurchase(inRun, {this, &ConsumablesPopup::OnPurchaseSucceeded},
                                     {this, &ConsumablesPopup::OnPurchaseFailed});
    if (inRun) {
        SetInputButtonClicked();
    }
}

void ConsumablesPopup::OnPurchaseSucceeded() {
    // A second purchase can come while the first pulse still runs. The stopped routine never
    // reaches its own RestoreGlow, so the glow is reset here. The models need no reset, since the
    // new pulse scales them from their placement again.
    StopAllRoutines();
    RestoreGlow();
    StartRoutine(PerformAnimation(0));
    TrackConsumablePurchase(false);
}

void ConsumablesPopup::OnPurchaseFailed() {}

void ConsumablesPopup::OnVideoButtonClicked() {
    const bool inRun = isInRun();
    // Asked again at the click, since the button may have been shown some time before and a video
    // is needed now.
    if (_consumablesHelper->IsConsumableVideoCached(inRun)) {
        if (const AdLocationInfo* location = _consumablesHelper->GetAdLocationInfo(inRun)) {
            AdTrackingSystemLogger::LogVideoAdButtonClick(*location);
        }
        // Raised before the video starts: OnFinishedWatchingVideo ignores a callback that finds it
        // down, even one that comes at once.
        _isVideoPlaying = true;
        _consumablesHelper->ShowVideoForConsumable(inRun, {this, &ConsumablesPopup::OnFinishedWatchingVideo});
    }
    if (inRun) {
        SetInputButtonClicked();
    }
}

void ConsumablesPopup::OnFinishedWatchingVideo() {
    // OnOverlayManuallyClosed lowers the flag, so a finish reported after a manual close does
    // nothing here, and neither does a second report for the same video.
    if (!_isVideoPlaying) {
        return;
    }
    const bool inRun = isInRun();
    const UpgradeType upgradeType = _consumablesHelper->GetConsumableUpgradeType(inRun);
    // Must come before ShouldShowVideoButton below, which would otherwise still count the charge
    // just used.
    CooldownManager::Consume(SellConsumablesHelper::CooldownIdFor(upgradeType));
    if (Navigation::IsInstanced()) {
        SlideIn slideIn;
        slideIn.type = SlideInData::SlideInType::VideoPayout;
        slideIn.consumableReward = _consumablesHelper->GetConsumableReward(inRun);
        slideIn.value = _consumablesHelper->GetConsumableRewardForVideo(inRun);
        Navigation::QueueSlideIn(slideIn);
    }
    // With no charge left, or no further video loaded, the button goes and the row closes up. If
    // both are there it stays for another video.
    if (!ShouldShowVideoButton() && _watchVideoButton) {
        _watchVideoButton->SetActive(false);
        if (_buttonLayout) {
            _buttonLayout->Align();
        }
    }
    // The check above may just have moved the state to Cooldown, so the video is passed on as true
    // and reported as "Used" all the same.
    TrackConsumablePurchase(true);
    // Saved after the charge has been taken, so that the save includes it.
    SaveManager::Save();
    _isVideoPlaying = false;
}

void ConsumablesPopup::OnOverlayManuallyClosed() {
    // The event speaks of an overlay and not of a video, so it is ignored unless this popup has
    // one playing.
    if (!_isVideoPlaying) {
        return;
    }
    // A video closed by hand pays nothing, so it neither uses a charge of the cooldown nor announces a payout.
    _isVideoPlaying = false;
    UpdateVideoButtonState();
    if (_buttonLayout) {
        _buttonLayout->Align();
    }
}

void ConsumablesPopup::TrackConsumablePurchase(bool videoPlayed) {
    const bool inRun = isInRun();
    Flurry::Parameters parameters{{"Bought in run", inRun ? "True" : "False"}};
    // NotSet means no video was on offer, and the parameter is then left out altogether.
    if (_videoButtonTrackingState != VideoButtonTrackingState::NotSet) {
        // A watched video gives "Used". A purchase with coins gives "AvailableNotUsed" if a video
        // was loaded, and otherwise the state's own name, as for a cooldown.
        parameters["video status"] = videoPlayed ? "Used"
                                     : _videoButtonTrackingState == VideoButtonTrackingState::Fill
                                         ? "AvailableNotUsed"
                                         : EnumName(_videoButtonTrackingState);
    }
    Flurry::LogEventWithSeveralParameters(PurchaseEventFor(_consumablesHelper->GetConsumableUpgradeType(inRun)),
                                          parameters);
}

// Pulses the glow and the models once, then puts them back. It is timed by Time::Real, so its
// length does not depend on the number of frames.
Routine ConsumablesPopup::PerformAnimation(float delay) {
    const float start = Time::Real() + delay;
    while (Time::Real() < start) {
        co_await NextFrame();
    }
    // Kept in the routine's own frame, so it lasts across each co_await. Every frame scales from
    // these fixed values and not from the frame before, so the growth does not pile up.
    const struct {
        Ref<SceneObject> model;
        Vec3 scale;
    } models[] = {
        {_hoverboardUIModel, HOVERBOARD_PLACEMENT.scale},
        {_headstartUIModel, HEADSTART_PLACEMENT.scale},
        {_scoreboosterUIModel, SCOREBOOSTER_PLACEMENT.scale},
    };
    // An _animationTime of 0 skips the loop, and with it the division by that time.
    while (Time::Real() < start + _animationTime) {
        const float curve = _animCurve.Evaluate((Time::Real() - start) / _animationTime);
        // Sizes use the clamped value and the glow's alpha the raw curve. With _modelAnimScaling
        // at 1.2, a curve of 0.5 gives a factor of 1.1, and a curve of 1.3 stops at 1.2.
        const float pulse = std::clamp(curve, 0.0f, 1.0f);
        if (_glowSprite) {
            _glowSprite->SetAlpha(Lerp(_originalGlowAlpha, 1.0f, curve));
            _glowSprite->Node().SetLocalScale(_originalGlowScale * (1 + (_glowAnimScaling - 1) * pulse));
        }
        for (const auto& [model, scale] : models) {
            if (model) {
                model->Node().SetLocalScale(scale * (1 + (_modelAnimScaling - 1) * pulse));
            }
        }
        co_await NextFrame();
    }
    // The last frame seldom falls on the end of the curve, so the exact starting values are set
    // again.
    RestoreGlow();
    for (const auto& [model, scale] : models) {
        if (model) {
            model->Node().SetLocalScale(scale);
        }
    }
}

void ConsumablesPopup::RestoreGlow() {
    if (_glowSprite) {
        _glowSprite->SetAlpha(_originalGlowAlpha);
        _glowSprite->Node().SetLocalScale(_originalGlowScale);
    }
}

void ConsumablesPopup::BackgroundClicked() {
    // In a run a touch beside the popup must not close it, so the player has to use one of its
    // buttons.
    if (!isInRun()) {
        ClosePopup();
    }
}

// Pairs with GainFocus, which shows a model again. The labels and the event subscriptions stay as
// they are in between.
void ConsumablesPopup::LoseFocus() {
    HideModels();
}

void ConsumablesPopup::GainFocus() {
    const bool inRun = isInRun();
    // Follows the choice made in Show: the active consumable in a run, the hoverboard outside one.
    // A run without an active consumable shows no model.
    if (inRun && SellConsumable::activeConsumable()) {
        ShowModel(SellConsumable::activeConsumable()->upgradeType);
    } else if (!inRun) {
        ShowModel(UpgradeType::hoverboard);
    }
}

void ConsumablesPopup::Hide() {
    const bool inRun = isInRun();
    // Undoes what Setup did for a run: the helper is told, and the 3D camera goes off.
    if (inRun) {
        _consumablesHelper->DidHideConsumablesPopup(inRun);
        if (const Ref<Camera> camera = Navigation::Camera3D()) {
            camera->SetEnabled(false);
        }
        SetInputButtonClicked();
    }
    HideModels();
    Unsubscribe();
}

// Called in a run only, by the two purchase buttons and by Hide.
void ConsumablesPopup::SetInputButtonClicked() const {
    if (const Ref<InputManager> input = InputManager::Instance()) {
        input->WasButtonClicked = true;
    }
}

// Time has passed while the application was away, so the cooldown and the loaded video are checked
// again, with the same logging as on opening.
void ConsumablesPopup::OnApplicationResumed() {
    UpdateVideoButtonState();
    if (_buttonLayout) {
        _buttonLayout->Align();
    }
}

void ConsumablesPopup::OnPowerupsChanged(UpgradeType /*upgradeType*/, int amount) {
    SetText(_consumableCount, Format(Strings::Get(INVENTORY_ITEM_COUNTER), amount));
}

// Setup runs at each showing, and without the flag a second one would add every handler again, so
// one event would be handled twice.
void ConsumablesPopup::Subscribe() {
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    if (Event<>* const closed = Navigation::OverlayManuallyClosed()) {
        closed->Add(this, &ConsumablesPopup::OnOverlayManuallyClosed);
    }
    UIScreenEvents::OnApplicationResumed.Add(this, &ConsumablesPopup::OnApplicationResumed);
    InventorySave::powerupsChanged.Add(this, &ConsumablesPopup::OnPowerupsChanged);
}

// Must remove exactly what Subscribe adds, since the handlers hold a pointer to this popup. Hide
// may also come without a subscription, when Setup had no consumable, and the flag makes that call
// harmless.
void ConsumablesPopup::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    if (Event<>* const closed = Navigation::OverlayManuallyClosed()) {
        closed->Remove(this, &ConsumablesPopup::OnOverlayManuallyClosed);
    }
    UIScreenEvents::OnApplicationResumed.Remove(this, &ConsumablesPopup::OnApplicationResumed);
    InventorySave::powerupsChanged.Remove(this, &ConsumablesPopup::OnPowerupsChanged);
}

}  // namespace zemlin
