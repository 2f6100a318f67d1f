/*
 * Runs one mission's cell: its text, counter, bar and skip buttons, and the animations that lead
 * to the completed look. Init stores the payload, hooks the events and calls Refresh, which sets
 * the widgets from the stored mission info. Progress events and both ways to skip end in
 * coroutines that count up, flash, turn the panel to its completed look and then call the
 * payload's callback. `_hasSkippedMission` keeps progress events and button updates away from a
 * cell whose skip is under way, and `_isVideoPlaying` tells the cell that a video event concerns
 * its own request.
 */
#include "ui/menus/challenges/MissionCell.h"

#include <algorithm>
#include <cmath>

#include "ads/AdSystemManager.h"
#include "ads/AdTrackingSystemLogger.h"
#include "analytics/Flurry.h"
#include "data/texts/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/input/Slider.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/motion/Easings.h"
#include "foundation/text/DisplayText.h"
#include "meta/missions/MissionsData.h"
#include "meta/missions/MissionsManager.h"
#include "run/game/Game.h"
#include "save/facades/PlayerSave.h"
#include "save/purchase/PurchaseHandler.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/layout/Layout.h"
#include "ui/menus/breadcrumbs/Breadcrumb.h"

namespace zemlin {

ENGINE_REGISTER(MissionCell);

namespace {

constexpr float COUNT_UP_SECONDS = 0.5f;
constexpr float FLASH_SECONDS = 0.5f;
constexpr float POP_SECONDS = 0.5f;
/// After a progress count-up the skip buttons wait this long, in real seconds, before they take taps again.
constexpr float SKIP_BUTTONS_REST_SECONDS = 1.0f;
// Covers the count-up and the flash, 0.5 + 0.5 seconds. If either grows, this must grow too, or
// the bottom panel starts to change while the bar still moves.
constexpr float PROGRESS_BAR_SECONDS = 1.0f;
// Shorter than the two pops of the panel, 0.5 + 0.5 seconds, so the payload's callback comes while
// the checkmark is still growing.
constexpr float BOTTOM_PANEL_SECONDS = 0.8f;
/// Past the first swing of an elastic or bounce curve.
constexpr float FIRST_SWING_END = 4.0f / 11.0f;
/// Past the first bounce of a slide, the rebounds are damped to this share.
constexpr float SLIDE_REBOUND_SHARE = 0.125f;
// Divides what the counter's scale differs from 1 after the first swing: 1.25 becomes 1.05.
constexpr float FLASH_SWING_DAMPING = 5;

/// The pause screen's location while a run is on, the menus' otherwise.
const AdLocationInfo& MissionSkipLocation() {
    const Ref<Game> game = Game::IsInstantiated() ? Game::Instance() : Ref<Game>();
    return MissionsManager::GetCurrentLocationInfo(game && game->IsInGame.Value());
}

void SetButtonEnabled(const Ref<SceneObject>& button, bool enabled) {
    if (!button) {
        return;
    }
    // Switching the colliders leaves the button visible but deaf to taps. Inactive ones are
    // included because the button that is hidden now may be the one ShowSkipButton shows next.
    for (const Ref<Collider>& collider : button->GetAll<Collider>(Reach::Self, Inactive::Include)) {
        collider->SetEnabled(enabled);
    }
}

}  // namespace

float MissionCell::SlideCurve(float share) {
    const float eased = Easings::BounceEaseOut(share);
    // After the first landing, the distance from the end is cut to an eighth: an eased value of
    // 0.75 becomes 1 - 0.25 * 0.125 = 0.96875.
    return share > FIRST_SWING_END ? 1 + (eased - 1) * SLIDE_REBOUND_SHARE : eased;
}

void MissionCell::Describe(TypeBuilder<MissionCell>& type) {
    type.Base<Component>()
        .Field("_hideWhenPopupsActive", &MissionCell::_hideWhenPopupsActive)
        .Field("_headerSprite", &MissionCell::_headerSprite)
        .Field("_missionText", &MissionCell::_missionText)
        .Field("_missionSkipText", &MissionCell::_missionSkipText)
        .Field("_skipCost", &MissionCell::_skipCost)
        .Field("_videoLabel", &MissionCell::_videoLabel)
        .Field("_missionProgress", &MissionCell::_missionProgress)
        .Field("_progressSlider", &MissionCell::_progressSlider)
        .Field("_progressComplete", &MissionCell::_progressComplete)
        .Field("_progressFlashSprite", &MissionCell::_progressFlashSprite)
        .Field("_completedLabel", &MissionCell::_completedLabel)
        .Field("_checkmarkSprite", &MissionCell::_checkmarkSprite)
        .Field("_completedGlows", &MissionCell::_completedGlows)
        .Field("_skipWithKeysButton", &MissionCell::_skipWithKeysButton)
        .Field("_skipWithVideoButton", &MissionCell::_skipWithVideoButton)
        .Field("_backgroundSprite", &MissionCell::_backgroundSprite)
        .Field("_inProgressDisplay", &MissionCell::_inProgressDisplay)
        .Field("_completedDisplay", &MissionCell::_completedDisplay)
        .Field("_animatedTVIconPrefab", &MissionCell::_animatedTVIconPrefab)
        .Field("_animatedTVIconContainer", &MissionCell::_animatedTVIconContainer)
        .Handler("OnBuyClicked", &MissionCell::OnBuyClicked)
        .Handler("OnSkipWithVideoClicked", &MissionCell::OnSkipWithVideoClicked);
}

void MissionCell::Init(MissionCellPayload payload) {
    _payload = std::move(payload);
    _hasSkippedMission = false;
    if (_backgroundSprite) {
        _backgroundSprite->SetHeight(_payload.cellHeight);
    }
    if (_headerSprite) {
        // A header height below 1 means that the caller gave none, and it is worked out from the
        // cell's height.
        _headerSprite->SetHeight(_payload.headerHeight >= 1 ? _payload.headerHeight : CalculateHeaderHeight());
    }
    // Must come before Refresh: RefreshState reads whether this sprite is active to choose between
    // the counter and the completed mark.
    SetShown(_backgroundSprite, CanShowBottomPanel());
    HookEvents();
    AlignCompletedText();
    CreateTVIcon();
    Refresh();
    // Set last, so that the first RefreshIfNotNewlyCreated after this doesn't repeat the refresh
    // just done.
    _isNewlyCreated = true;
}

int MissionCell::CalculateHeaderHeight() const {
    return _payload.cellHeight <= BG_TRIGGER_HEIGHT ? MIN_HEADER_HEIGHT : MAX_HEADER_HEIGHT;
}

void MissionCell::HookEvents() {
    // Init may run again on the same cell; the flag keeps each handler from being added twice,
    // which would start the animations twice for one event.
    if (_hasHookedUpEvents) {
        return;
    }
    _hasHookedUpEvents = true;
    MissionsManager::Instance().onMissionProgressed.Add(this, &MissionCell::OnMissionProgress);
    AdSystemManager::onFailedToShowVideo.Add(this, &MissionCell::OnShowVideoFailure);
    // There may be no such event to hook; UnhookEvents makes the same test.
    if (Event<>* const closed = Navigation::OverlayManuallyClosed()) {
        closed->Add(this, &MissionCell::OnVideoOverlayClosed);
    }
    UIScreenEvents::OnPopupShown.Add(this, &MissionCell::OnPopupShown);
    UIScreenEvents::OnLastPopupClosed.Add(this, &MissionCell::OnLastPopupClosed);
    UIScreenEvents::OnApplicationResumed.Add(this, &MissionCell::ShowSkipButton);
}

void MissionCell::UnhookEvents() {
    // A cell that was never initialised has nothing to remove, and leaves the mission manager
    // alone.
    if (!_hasHookedUpEvents) {
        return;
    }
    _hasHookedUpEvents = false;
    MissionsManager::Instance().onMissionProgressed.Remove(this, &MissionCell::OnMissionProgress);
    AdSystemManager::onFailedToShowVideo.Remove(this, &MissionCell::OnShowVideoFailure);
    if (Event<>* const closed = Navigation::OverlayManuallyClosed()) {
        closed->Remove(this, &MissionCell::OnVideoOverlayClosed);
    }
    UIScreenEvents::OnPopupShown.Remove(this, &MissionCell::OnPopupShown);
    UIScreenEvents::OnLastPopupClosed.Remove(this, &MissionCell::OnLastPopupClosed);
    UIScreenEvents::OnApplicationResumed.Remove(this, &MissionCell::ShowSkipButton);
}

void MissionCell::WhenDisabled() {
    // A cell that was switched off no longer counts as new, so the next RefreshIfNotNewlyCreated
    // does refresh it.
    _isNewlyCreated = false;
}

void MissionCell::WhenDestroyed() {
    // The handlers stay hooked while the cell is merely disabled, which is why OnMissionProgress
    // has to check that its owner is active.
    UnhookEvents();
}

void MissionCell::AlignCompletedText() {
    if (_completedLabel) {
        _completedLabel->SetText(Strings::Get("MISSION_PAGE_COMPLETED"));
    }
    // Label and checkmark are switched on whatever the mission's state, so that the layout is
    // aligned with both present. RefreshState, later in Init, sets them to the real state, and the
    // coroutine below hides them once more a frame later if the mission was not complete.
    SetShown(_completedLabel, true);
    SetShown(_checkmarkSprite, true);
    if (_completedDisplay) {
        if (const Ref<Layout> layout = _completedDisplay->Get<Layout>()) {
            layout->Align();
        }
    }
    StartRoutine(HideCompletedTextNextFrame(_payload.missionInfo.complete));
}

Routine MissionCell::HideCompletedTextNextFrame(bool wasComplete) {
    co_await NextFrame();
    if (!wasComplete) {
        SetShown(_completedLabel, false);
        SetShown(_checkmarkSprite, false);
    }
}

void MissionCell::CreateTVIcon() {
    if (!_animatedTVIconPrefab || !_animatedTVIconContainer) {
        return;
    }
    const Ref<SceneObject> icon = Instantiate(_animatedTVIconPrefab, Ref<Transform>(&_animatedTVIconContainer->Node()));
    if (const Ref<FitSpriteToWidget> fit = icon->Get<FitSpriteToWidget>()) {
        fit->SetWidgetContainer(_animatedTVIconContainer);
        fit->FitNow();
    }
}

void MissionCell::Refresh(const MissionInfo& info) {
    _payload.missionInfo = info;
    Refresh();
}

void MissionCell::Refresh() {
    // Cleared before the rest, or ShowSkipButton at the end would return early and leave the old
    // choice of button standing.
    _hasSkippedMission = false;
    RefreshState();
    UpdateText();
    UpdateProgress();
    ResetAnimations();
    ShowSkipButton();
}

void MissionCell::RefreshIfNotNewlyCreated(const MissionInfo& info) {
    if (!_isNewlyCreated) {
        Refresh(info);
    }
    // Used up by the first call, whether or not it refreshed; the second call in a row always
    // does.
    _isNewlyCreated = false;
}

bool MissionCell::IsBottomBoxActive() const {
    return _backgroundSprite && _backgroundSprite->Owner().ActiveSelf();
}

void MissionCell::RefreshState() {
    const bool complete = _payload.missionInfo.complete;
    const Ref<ColorData> colors = ColorData::instance();
    if (_backgroundSprite && colors) {
        _backgroundSprite->SetColor(complete ? colors->lime : colors->pigeon);
    }
    // This and the counter's condition below are exact opposites, so one of the two shows. A
    // complete mission without a bottom panel gets the completed mark; with the panel the counter
    // stays, as the panel itself tells that the mission is done.
    SetShown(_progressComplete, complete && !IsBottomBoxActive());
    SetShown(_missionProgress, !complete || IsBottomBoxActive());
    SetShown(_completedLabel, complete);
    SetShown(_checkmarkSprite, complete);
    for (const Ref<Sprite>& glow : _completedGlows) {
        SetShown(glow, complete);
        // AnimateBottomPanelCoroutine fades the glows in from 0; a run that was cut short could
        // have left them half transparent.
        if (glow) {
            glow->SetAlpha(1);
        }
    }
    SetShown(_inProgressDisplay, !complete);
    SetSkipButtonsEnabled(!complete);
}

void MissionCell::SetSkipButtonsEnabled(bool enabled) {
    SetButtonEnabled(_skipWithKeysButton, enabled);
    SetButtonEnabled(_skipWithVideoButton, enabled);
}

std::string MissionCell::AddNumberColor(int number) {
    const Ref<ColorData> colors = ColorData::instance();
    // Wraps the number in inline colour tags for the label; without colour data it falls back to
    // white.
    return Format("[c]{0}{1}[-][/c]", colors ? ToUIHex(colors->sun) : std::string("[FFFFFF]"), number);
}

int MissionCell::GetSkipCost(int missionIndex) {
    const auto& skips = MissionsData::skipData();
    // An index without skip data costs 0 instead of reading past the end.
    if (missionIndex < 0 || missionIndex >= static_cast<int>(skips.size())) {
        return 0;
    }
    return skips[missionIndex].GetPrice();
}

void MissionCell::UpdateText() {
    ShowDescription(_payload.missionInfo.progress, _payload.missionInfo.complete);
    if (_skipCost) {
        _skipCost->SetText(std::to_string(GetSkipCost(_payload.missionIndex)));
    }
    if (_videoLabel) {
        _videoLabel->SetText(Strings::Get("FREE_WITH_EXCLAMATION"));
    }
    if (_missionSkipText) {
        _missionSkipText->SetText(Strings::Get("MISSION_PAGE_SKIP_TEXT"));
    }
}

std::string MissionCell::WithoutWhatRemains(std::string_view description) {
    // Cuts the last sentence if it holds the remaining amount. With R for the placeholder,
    // "Collect 5 coins. R left." has its last sentence break at 15, so the first 16 characters
    // stay: "Collect 5 coins." The text is returned whole if it has no placeholder, if no sentence
    // ends before it, or if another sentence follows it.
    const size_t remaining = description.find(REMAINING_PLACEHOLDER);
    const size_t lastSentence = remaining == std::string_view::npos ? remaining : description.rfind(". ", remaining);
    if (lastSentence == std::string_view::npos || description.find(". ", remaining) != std::string_view::npos) {
        return std::string(description);
    }
    return std::string(description.substr(0, lastSentence + 1));
}

// The remaining amount follows the progress shown, so a mission that completes or is skipped before the player's
// eyes counts down to none left; once its completed look shows, it reads as its task alone.
void MissionCell::ShowDescription(int progress, bool finished) {
    if (!_missionText) {
        return;
    }
    // A goal below 2 takes the singular wording.
    const MissionInfo& info = _payload.missionInfo;
    const std::string& key =
        info.mission.goal < 2 ? info.missionTemplate.descriptionSingle : info.missionTemplate.description;
    // The cut has to come before Format, which replaces the placeholder that it looks for.
    const std::string text = finished ? WithoutWhatRemains(Strings::Get(key)) : Strings::Get(key);
    // Progress may pass the goal: 7 of 5 leaves 0 to go, not -2.
    _missionText->SetText(
        Format(text, AddNumberColor(info.mission.goal), AddNumberColor(std::max(0, info.mission.goal - progress))));
}

void MissionCell::UpdateProgress() {
    const MissionInfo& info = _payload.missionInfo;
    if (_missionProgress) {
        _missionProgress->SetText(std::to_string(info.progress));
    }
    // A goal of zero would divide by zero; the slider then keeps its old value.
    if (_progressSlider && info.mission.goal > 0) {
        _progressSlider->SetValue(static_cast<float>(info.progress) / static_cast<float>(info.mission.goal));
    }
    // The next count-up starts from this number.
    _currentProgress = info.progress;
}

void MissionCell::ResetAnimations() {
    UpdateProgress();
    for (const Ref<Transform> node :
         {_checkmarkSprite ? Ref<Transform>(&_checkmarkSprite->Node()) : Ref<Transform>(),
          _completedLabel ? Ref<Transform>(&_completedLabel->Node()) : Ref<Transform>(),
          _missionProgress ? Ref<Transform>(&_missionProgress->Node()) : Ref<Transform>()}) {
        // A pop that was interrupted would otherwise leave its last scale behind.
        if (node) {
            node->SetLocalScale(Vec3(1));
        }
    }
    if (_progressFlashSprite) {
        // Made opaque while hidden, since the last flash faded it to 0.
        _progressFlashSprite->SetAlpha(1);
        SetShown(_progressFlashSprite, false);
    }
}

void MissionCell::ShowSkipButton() {
    // Also called when the application resumes, which can happen in the middle of a skip; the
    // buttons must not change under it.
    if (_hasSkippedMission) {
        return;
    }
    // Exactly one of the two offers shows: the video if the manager allows it for this mission,
    // the keys otherwise.
    const bool byVideo = MissionsManager::Instance().CanThisMissionSkipWithVideo(_payload);
    SetShown(_skipWithKeysButton, !byVideo);
    SetShown(_skipWithVideoButton, byVideo);
    LogAttemptToShowButtonFlow();
}

void MissionCell::LogAttemptToShowButtonFlow() {
    const auto state = MissionsManager::Instance().videoButtonState;
    if (state == MissionsManager::VideoButtonTrackingState::Fill ||
        state == MissionsManager::VideoButtonTrackingState::NoFill) {
        AdTrackingSystemLogger::LogAttemptToShowButtonFlow(MissionSkipLocation());
    }
}

// Skips.

void MissionCell::OnBuyClicked() {
    // The button goes deaf and the flag is set before the purchase is asked for, so a second tap
    // can't buy twice, and an answer given from inside the call finds the flag already set.
    // OnPurchaseFailure undoes both.
    SetButtonEnabled(_skipWithKeysButton, false);
    _hasSkippedMission = true;
    PurchaseHandler::Instance().PurchaseSkipMission(_payload.missionIndex, *this);
    Breadcrumb::Consume(Breadcrumb::BreadcrumbEvent::MissionSet);
}

void MissionCell::OnPurchaseSuccessful() {
    // Logged before the skip, so that the mission set and the video button's state are those the
    // player saw when choosing.
    TrackSuccessfulSkipFlurry(false);
    // If this raises a progress event for the mission, `_hasSkippedMission` makes
    // OnMissionProgress ignore it, and the completion animation is not started a second time.
    MissionsManager::Instance().SkipMission(_payload.missionIndex, false);
    AnimateSkip();
}

void MissionCell::OnPurchaseFailure() {
    _hasSkippedMission = false;
    SetSkipButtonsEnabled(true);
}

void MissionCell::OnSkipWithVideoClicked() {
    const AdLocationInfo& location = MissionSkipLocation();
    AdTrackingSystemLogger::LogVideoAdButtonClick(location);
    _hasSkippedMission = true;
    // Set before asking: a payout or a failure may be raised from inside `Show`.
    _isVideoPlaying = true;
    const bool shown = AdSystemManager::Show(location, {this, &MissionCell::OnFinishedWatchingVideo});
    // If the request was settled from inside `Show`, the flag is already down and the skip stands,
    // whatever `Show` returned.
    if (_isVideoPlaying && !shown) {
        // Nothing is shown, so no event of this request will come, and another video's must not settle it: put the
        // offer back.
        _isVideoPlaying = false;
        _hasSkippedMission = false;
    }
    Breadcrumb::Consume(Breadcrumb::BreadcrumbEvent::MissionSet);
}

void MissionCell::OnShowVideoFailure(const AdCacheSlotInfo& /*slot*/, const AdLocationInfo& /*location*/) {
    // Each hooked cell hears this event, so the flag picks out the one that is waiting. For that
    // cell a failure settles the request like a finished video, and the mission is skipped.
    if (_isVideoPlaying) {
        OnFinishedWatchingVideo();
    }
}

void MissionCell::OnVideoOverlayClosed() {
    if (_isVideoPlaying) {
        OnFinishedWatchingVideo();
    }
}

void MissionCell::OnFinishedWatchingVideo() {
    // The end of the video, a failure and the closing of the overlay may all be reported for one
    // request; after the first has been handled the later ones stop here.
    if (!_isVideoPlaying) {
        return;
    }
    SetButtonEnabled(_skipWithVideoButton, false);
    TrackSuccessfulSkipFlurry(true);
    MissionsManager::Instance().SkipMission(_payload.missionIndex, true);
    AnimateSkip();
    _isVideoPlaying = false;
}

bool MissionCell::CanSkipFromPause(const MissionCellPayload& payload) {
    // The height must exceed the bound for the payload's source; a cell exactly that high doesn't
    // qualify.
    const int least =
        payload.source == PayloadSource::ChallengesScreen ? MIN_BG_HEIGHT_FOR_CHALLENGES_SCREEN : MIN_BG_HEIGHT;
    return payload.cellHeight > least;
}

void MissionCell::TrackSuccessfulSkipFlurry(bool skippedWithVideo) {
    using State = MissionsManager::VideoButtonTrackingState;
    const State state = MissionsManager::Instance().videoButtonState;
    const std::string setAndIndex =
        std::to_string(MissionsManager::Instance().currentMissionSet()) + "-" + std::to_string(_payload.missionIndex);
    std::string video;
    // A video that was watched outranks the button's state. Otherwise a filled slot names the
    // mission it was offered for: set 3 and mission index 1 give "AvailableFor_3-1_NotUsed". Other
    // states are logged by their name.
    if (skippedWithVideo) {
        video = "Used";
    } else if (state == State::Fill) {
        video = "AvailableFor_" + std::to_string(PlayerSave::currentMissionSet()) + "-" +
                std::to_string(PlayerSave::currentSkipForVideoMissionIndex()) + "_NotUsed";
    } else {
        video = EnumName(state);
    }
    Flurry::Parameters purchased{{"Mission Set and Index", setAndIndex}};
    Flurry::Parameters info{
        {"Mission Set and Index", setAndIndex},
        {"Mission Skipped From", _payload.source == PayloadSource::PauseMenu ? "PauseMenu" : "ChallengesScreen"},
        {"Can skip from pause", CanSkipFromPause(_payload) ? "True" : "False"},
    };
    // With no state recorded and no video watched there is nothing to tell, so both events go out
    // without the "Video" entry.
    if (state != State::NotSet || skippedWithVideo) {
        purchased["Video"] = video;
        info["Video"] = video;
    }
    Flurry::LogEventWithSeveralParameters("Boost Mission Skip purchased", purchased);
    Flurry::LogEventWithSeveralParameters("Boost Mission Skip info", info);
}

Routine MissionCell::Slide(Ref<Transform> cell, float startX, float endX, float duration) {
    // The cell is tested again on every pass, since it may be destroyed while the routine waits
    // for a frame. A duration of zero skips the loop and puts the cell straight at its end.
    for (float elapsed = 0; elapsed < duration && cell;) {
        elapsed += Time::UnscaledDelta();
        const float eased = SlideCurve(elapsed / duration);
        // Read afresh each frame and changed in x alone, so that other code may move the cell in y
        // or z during the slide.
        Vec3 position = cell->LocalPosition();
        position.x = startX + (endX - startX) * eased;
        cell->SetLocalPosition(position);
        co_await NextFrame();
    }
    if (cell) {
        Vec3 position = cell->LocalPosition();
        // The last step usually overshoots the duration, so the exact end is set here.
        position.x = endX;
        cell->SetLocalPosition(position);
    }
}

int MissionCell::CountCompletedMissions() {
    const auto infos = MissionsManager::Instance().GetMissionInfo();
    return static_cast<int>(std::count_if(infos.begin(), infos.end(), [](const MissionInfo& i) { return i.complete; }));
}

void MissionCell::AnimateSkip() {
    // The completed missions are counted before the animation starts, so the callback gets the
    // number as it was then, even if another mission completes meanwhile.
    StartRoutine(CompleteAnimationInternal(CountCompletedMissions()));
}

// Animations.

void MissionCell::OnMissionProgress(std::int32_t missionIndex, float completionFactor) {
    // A cell being skipped plays its own completion animation, so progress events for it are
    // dropped.
    if (!Owner().IsActive() || missionIndex != _payload.missionIndex || _hasSkippedMission) {
        return;
    }
    SetSkipButtonsEnabled(false);
    // The factor is a share of the goal: 0.35 of a goal of 20 counts up to 7.
    StartRoutine(AnimateBackgroundProgress(
        static_cast<int>(std::lround(static_cast<float>(_payload.missionInfo.mission.goal) * completionFactor))));
}

Routine MissionCell::AnimateBackgroundProgress(int finalProgress) {
    // On completion the skip buttons are left disabled, as nothing remains to be skipped.
    if (finalProgress >= _payload.missionInfo.mission.goal) {
        co_await CompleteAnimationInternal(CountCompletedMissions());
        co_return;
    }
    // Runs beside this routine instead of being awaited; the pause below is as long as its
    // count-up and flash together.
    StartRoutine(AnimateProgressBarCoroutine(finalProgress));
    co_await CoroutineUtil::WaitForUnscaledSeconds(SKIP_BUTTONS_REST_SECONDS);
    SetSkipButtonsEnabled(true);
}

Routine MissionCell::CompleteAnimationInternal(int completedMissionsCount) {
    // The stages are started and then timed by fixed waits, so the constants, not the end of the
    // coroutines, decide when the next one begins.
    StartRoutine(AnimateProgressBarCoroutine(_payload.missionInfo.mission.goal));
    co_await CoroutineUtil::WaitForUnscaledSeconds(PROGRESS_BAR_SECONDS);
    StartRoutine(AnimateBottomPanelCoroutine());
    co_await CoroutineUtil::WaitForUnscaledSeconds(BOTTOM_PANEL_SECONDS);
    if (_payload.onMissionCellAnimationComplete) {
        _payload.onMissionCellAnimationComplete(completedMissionsCount);
    }
}

Routine MissionCell::AnimateProgressBarCoroutine(int finalProgress) {
    // Keeps the division for the slider defined when the goal is zero.
    const int goal = std::max(1, _payload.missionInfo.mission.goal);
    const float start = static_cast<float>(_currentProgress);
    for (float t = 0; t < COUNT_UP_SECONDS; co_await NextFrame()) {
        t += Time::UnscaledDelta();
        const float value = Lerp(start, static_cast<float>(finalProgress), t / COUNT_UP_SECONDS);
        const int shown = static_cast<int>(std::lround(value));
        // The description is built again just when the rounded number changes, while the slider
        // follows the unrounded value. Counting from 3 to 5 with a goal of 10, a quarter of the
        // way gives 3.5: the counter reads 4 and the slider stands at 0.35.
        if (shown != _currentProgress) {
            ShowDescription(shown, false);
        }
        _currentProgress = shown;
        if (_missionProgress) {
            _missionProgress->SetText(std::to_string(_currentProgress));
        }
        if (_progressSlider) {
            _progressSlider->SetValue(value / static_cast<float>(goal));
        }
    }
    SetShown(_progressFlashSprite, true);
    for (float t = 0; t < FLASH_SECONDS;) {
        t += Time::UnscaledDelta();
        const float p = t / FLASH_SECONDS;
        if (_progressFlashSprite) {
            _progressFlashSprite->SetAlpha(1 - p);
        }
        float scale = Easings::ElasticEaseOut(p);
        // The first swing up from nothing keeps its full size; damping it as well would start the
        // counter near 0.8 instead of 0.
        if (p > FIRST_SWING_END) {
            scale = (scale - 1) / FLASH_SWING_DAMPING + 1;
        }
        if (_missionProgress) {
            _missionProgress->Node().SetLocalScale(Vec3(scale));
        }
        co_await NextFrame();
    }
}

Routine MissionCell::AnimateBottomPanelCoroutine() {
    // Drops the sentence about the remaining amount, now that the count-up has reached the goal.
    ShowDescription(_currentProgress, true);
    SetShown(_inProgressDisplay, false);
    // Held back until the label has popped in, then shown for a pop of its own.
    SetShown(_checkmarkSprite, false);
    SetShown(_completedLabel, true);
    if (const Ref<ColorData> colors = ColorData::instance(); colors && _backgroundSprite) {
        _backgroundSprite->SetColor(colors->lime);
    }
    for (const Ref<Sprite>& glow : _completedGlows) {
        // Shown but fully transparent, so that the loop below can fade the glows in without a
        // flash on the first frame.
        SetShown(glow, true);
        if (glow) {
            glow->SetAlpha(0);
        }
    }
    for (float t = 0; t < POP_SECONDS;) {
        t += Time::UnscaledDelta();
        const float p = t / POP_SECONDS;
        if (_completedLabel) {
            _completedLabel->Node().SetLocalScale(Vec3(Easings::ElasticEaseOut(p)));
        }
        for (const Ref<Sprite>& glow : _completedGlows) {
            if (glow) {
                glow->SetAlpha(Easings::CubicEaseIn(p));
            }
        }
        co_await NextFrame();
    }
    if (_completedLabel) {
        // The last step may run past the end of the curve, so the resting scale is set outright;
        // the glows and the checkmark get the same treatment below.
        _completedLabel->Node().SetLocalScale(Vec3(1));
    }
    SetShown(_checkmarkSprite, true);
    for (const Ref<Sprite>& glow : _completedGlows) {
        if (glow) {
            glow->SetAlpha(1);
        }
    }
    for (float t = 0; t < POP_SECONDS;) {
        t += Time::UnscaledDelta();
        if (_checkmarkSprite) {
            _checkmarkSprite->Node().SetLocalScale(Vec3(Easings::ElasticEaseOut(t / POP_SECONDS)));
        }
        co_await NextFrame();
    }
    if (_checkmarkSprite) {
        _checkmarkSprite->Node().SetLocalScale(Vec3(1));
    }
}

// Popups.

void MissionCell::OnPopupShown(const std::string& /*popupName*/) {
    // Hiding again for a further popup changes nothing; the objects come back in
    // OnLastPopupClosed, not when some popup in between closes.
    for (const Ref<SceneObject>& object : _hideWhenPopupsActive) {
        SetShown(object, false);
    }
}

void MissionCell::OnLastPopupClosed() {
    for (const Ref<SceneObject>& object : _hideWhenPopupsActive) {
        SetShown(object, true);
    }
}

std::vector<Ref<MissionCell>> CreateMissionCells(const Ref<SceneObject>& prefab, Layout& layout,
                                                 std::span<const MissionInfo> missions,
                                                 MissionCell::MissionCellPayload payload) {
    std::vector<Ref<MissionCell>> cells;
    for (std::size_t index = 0; index < missions.size(); ++index) {
        const Ref<MissionCell> cell = Instantiate(prefab, Ref<Transform>(&layout.Node()))->Get<MissionCell>();
        // A prefab without the component adds no entry, so the result can be shorter than the list
        // of missions. Use the cell's own mission index, not its position in the result.
        if (!cell) {
            continue;
        }
        // The payload is this function's own copy and serves all the cells: index and info change
        // on each pass, while the other settings stay the same. It is therefore passed to Init by
        // copy, not moved.
        payload.missionIndex = static_cast<std::int32_t>(index);
        payload.missionInfo = missions[index];
        cell->Init(payload);
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace zemlin
