/*
 * Draws one offer cell from a look payload and keeps its button in step with the state of a reward
 * video. Paint stores and applies the look; StartVideo then hands its ad payload to a controller
 * that reports back through three callbacks. SetButtonState turns a state into overlay, icons and
 * label text. Clicks go through the look's clickAction, which StartVideo points at the controller.
 */
#include "ui/menus/freestuff/FreeStuffCell.h"

#include "data/texts/Strings.h"
#include "engine/animation/StateAnimator.h"
#include "engine/platform/web/Web.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/frames/Timer.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/helpers/IfSet.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/menus/freestuff/FreeStuffScreen.h"
#include "ui/popups/RewardForVideoButtonController.h"
#include "ui/rendertextures/DefaultRenderTextureSetup.h"

namespace zemlin {

ENGINE_REGISTER(FreeStuffCell);

namespace {

constexpr const char* TV_PAUSE_FLAG = "Pause";
constexpr float STAR_CAMERA_NEAR = 0.5f;
constexpr float STAR_CAMERA_FAR = 2;

void Gradient(const Ref<Sprite>& sprite, Color32 top, Color32 bottom) {
    if (sprite) {
        sprite->SetHasGradient(true);
        sprite->SetGradient(top.ToColor(), bottom.ToColor());
    }
}

}  // namespace

void FreeStuffCell::Describe(TypeBuilder<FreeStuffCell>& type) {
    type.Base<Component>()
        .Field("_background", &FreeStuffCell::_background)
        .Field("_outline", &FreeStuffCell::_outline)
        .Field("_glow", &FreeStuffCell::_glow)
        .Field("_icon", &FreeStuffCell::_icon)
        .Field("_title", &FreeStuffCell::_title)
        .Field("_description", &FreeStuffCell::_description)
        .Field("_buttonLabel", &FreeStuffCell::_buttonLabel)
        .Field("_buttonLayout", &FreeStuffCell::_buttonLayout)
        .Field("_tvIcon", &FreeStuffCell::_tvIcon)
        .Field("_loadingSpinner", &FreeStuffCell::_loadingSpinner)
        .Field("_noConnection", &FreeStuffCell::_noConnection)
        .Field("_buttonOverlay", &FreeStuffCell::_buttonOverlay)
        .Field("_starRenderTexture", &FreeStuffCell::_starRenderTexture)
        .Field("_tvAnimator", &FreeStuffCell::_tvAnimator)
        .Handler("OnButtonClick", &FreeStuffCell::OnButtonClick);
}

// Has to come before StartVideo, which reads the ad payload from the stored look and replaces its
// clickAction. Painting again afterwards would overwrite that action with the payload's own.
void FreeStuffCell::Paint(SmallFreeStuffContainerPayload look) {
    _look = std::move(look);
    Gradient(_background, _look.bgGradientTopColor, _look.bgGradientBottomColor);
    Gradient(_outline, _look.outlineGradientTopColor, _look.outlineGradientBottomColor);
    if (_glow) {
        _glow->SetColor(_look.glowColor.ToColor());
    }
    SetColors(_title, _look.titleTextColor, _look.titleTextShadow);
    SetColors(_description, _look.descriptionTextColor, _look.descriptionTextShadow);
    if (_title) {
        _title->SetText(Strings::Get(_look.headerString));
    }
    if (_buttonLabel) {
        _buttonLabel->SetText(Strings::Get(_look.buttonString));
    }
}

void FreeStuffCell::SetupIconStars() {
    if (!_starRenderTexture) {
        return;
    }
    CameraSettings camera;
    // Alpha 0 keeps the texture's background transparent, so only the stars show over the cell.
    camera.backgroundColor = {1, 1, 1, 0};
    camera.nearClipPlane = STAR_CAMERA_NEAR;
    camera.farClipPlane = STAR_CAMERA_FAR;
    _starRenderTexture->Setup(camera, true);
}

// Init comes last, so that the state callbacks and the click action are in place before the
// controller starts.
void FreeStuffCell::StartVideo() {
    JoinTvIcons();
    _videoHandler = MakeShared<RewardForVideoButtonController>(_look.adPayload);
    _videoHandler->setButtonToActiveState = {this, &FreeStuffCell::SetActiveState};
    _videoHandler->setButtonToLoadingState = {this, &FreeStuffCell::SetLoadingState};
    _videoHandler->setButtonToInactiveState = {this, &FreeStuffCell::SetInactiveState};
    _look.clickAction = {_videoHandler.Get(), &RewardForVideoButtonController::OnClick};
    _videoHandler->Init();
}

void FreeStuffCell::SubscribeAlignText() {
    FreeStuffScreen::onGainFocus.Add(this, &FreeStuffCell::AlignText);
}

void FreeStuffCell::WhenDestroyed() {
    if (_videoHandler) {
        // The controller outlives the cell while a video plays; it must not drive a cell that is gone.
        _videoHandler->setButtonToActiveState = {};
        _videoHandler->setButtonToLoadingState = {};
        _videoHandler->setButtonToInactiveState = {};
    }
    // The event belongs to the screen class, not to this cell, so the subscription has to be
    // dropped here.
    FreeStuffScreen::onGainFocus.Remove(this, &FreeStuffCell::AlignText);
}

void FreeStuffCell::OnButtonClick() {
    if (_look.clickAction) {
        _look.clickAction();
    }
}

// Runs after a state change and, once subscribed, when the screen gains focus.
void FreeStuffCell::AlignText() {
    if (_buttonLayout) {
        _buttonLayout->Align();
    }
}

// Acts only on a change of state; a repeated state leaves the label and icons untouched. Loading
// and NoVideo share the unavailable overlay and differ in the spinner, the no-connection mark and
// the text.
void FreeStuffCell::SetButtonState(ButtonState state) {
    if (state == _buttonState) {
        return;
    }
    _buttonState = state;
    if (_buttonOverlay) {
        if (state == ButtonState::VideoReady) {
            _buttonOverlay->GoToNormalState();
        } else {
            _buttonOverlay->GoToNotAvailableState();
        }
    }
    SetShown(_loadingSpinner, state == ButtonState::Loading);
    SetShown(_noConnection, state == ButtonState::NoVideo);
    SetShown(_tvIcon, state == ButtonState::VideoReady && ShowsTvWhenReady());
    ShowStateExtras(state);
    if (_buttonLabel) {
        switch (state) {
            case ButtonState::Loading:
                _buttonLabel->SetText(Strings::Get(_look.buttonLoadingString));
                break;
            case ButtonState::NoVideo:
                // NoVideo covers two cases: with a network the text comes from NoVideoKey, without
                // one it names the missing connection.
                _buttonLabel->SetText(Strings::Get(
                    Web::CurrentReachability() != Reachability::None ? NoVideoKey() : "FREE_STUFF_NO_CONNECTION"));
                break;
            case ButtonState::VideoReady:
                _buttonLabel->SetText(Strings::Get(_look.buttonString));
                break;
        }
    }
    if (state == ButtonState::VideoReady) {
        // A shared flag on the screen class, so one cell becoming ready raises it for the whole
        // screen.
        FreeStuffScreen::updateTvIcons = true;
    }
    // Comes last because the new text and the icons shown or hidden above change what the layout
    // has to align.
    AlignText();
}

// Pauses the TV animation for TV_PAUSE_SECONDS, then ResumeTv lets it run on. Cells without a
// ready video ignore the call.
void FreeStuffCell::RefreshVideoLogo() {
    if (_buttonState != ButtonState::VideoReady || !_tvAnimator) {
        return;
    }
    _tvAnimator->SetFlag(TV_PAUSE_FLAG, true);
    Timer::ExecuteWithDelay(TV_PAUSE_SECONDS, {this, &FreeStuffCell::ResumeTv});
}

// Doesn't check the button state, so the pause is lifted even if the video stopped being ready in
// the meantime.
void FreeStuffCell::ResumeTv() {
    if (_tvAnimator) {
        _tvAnimator->SetFlag(TV_PAUSE_FLAG, false);
    }
}

}  // namespace zemlin
