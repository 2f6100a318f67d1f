// The front screen's side buttons: which of them show, and how each slides in from outside its place.

#include <algorithm>

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "ads/AdTrackingSystemLogger.h"
#include "ads/OfferWallManager.h"
#include "ads/QuickVideoButtonHelper.h"
#include "ads/VideoAdPrizeManager.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/motion/Easings.h"
#include "meta/events/ZTEventType.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/events/promotions/PromotionManager.h"
#include "meta/rewards/MysteryBox.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/UserSave.h"
#include "ui/layout/Layout.h"
#include "ui/screens/FrontScreen.h"

namespace zemlin {

namespace {

bool TutorialCompleted() {
    return OnboardingSave::isTutorialCompleted();
}

// Compares by value with a linear search; an empty list gives false.
template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Drops all copies of the value and keeps the order of the rest; a list without it stays as it
// was.
template <class T>
void Forget(std::vector<T>& list, T value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

// The tour button comes first because starting it sets _animationsAllowed, which the checks
// further down read in the same call. While that flag is false and the tour button has not
// started, the other buttons are not slid in.
void FrontScreen::AnimateButtons() {
    if (!HasCompletedAnimation(AnimatingButton::MyTourButton) && TutorialCompleted()) {
        StartAnimation(AnimatingButton::MyTourButton);
    }
    if (!HasCompletedAnimation(AnimatingButton::BottomMenuButtons) && _animationsAllowed && TutorialCompleted()) {
        StartAnimation(AnimatingButton::BottomMenuButtons);
    }
    AnimateEventButton();
    AnimateQuickVideoButton();
    AnimatePromotionButton();
    AnimateOfferWallButton();
    AnimateTokenMysteryBoxButton();
}

// Clears just the list of finished slides. A button still on its way in stays in
// _isButtonAnimatingNow, so StartAnimation ignores it here instead of starting a second slide.
void FrontScreen::RetriggerSlideinAnimations() {
    _completedButtonAnimations.clear();
    AnimateButtons();
}

// Turns a yes or no into the button's state. Hidden switches the object off; shown starts the
// slide the first time and later just switches the object on in its place. With forgetWhenHidden a
// button that went away slides in again when it returns.
void FrontScreen::ShowOrHideSliding(AnimatingButton button, bool shown, bool forgetWhenHidden) {
    const Ref<SceneObject> object = ButtonObject(button);
    if (!shown) {
        if (object) {
            object->SetActive(false);
        }
        if (forgetWhenHidden) {
            ResetAnimation(button);
        }
        return;
    }
    // A button in mid-slide has not completed yet and lands here too; StartAnimation then returns
    // without touching it.
    if (!HasCompletedAnimation(button)) {
        StartAnimation(button);
    } else if (object) {
        object->SetActive(true);
    }
}

void FrontScreen::AnimateEventButton() {
    if (!_animationsAllowed || !TutorialCompleted()) {
        return;
    }
    const bool active = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None) != nullptr;
    ShowOrHideSliding(AnimatingButton::EventButton, active, true);
    // A button that was switched on or off changes the column, so the column is laid out again
    // after the decision, not before.
    if (_topLeftLayout) {
        _topLeftLayout->Align();
    }
}

void FrontScreen::AnimateQuickVideoButton() {
    if (!_animationsAllowed || !TutorialCompleted()) {
        return;
    }
    // The button shows just while a video is ready. The attempt is logged either way, with the
    // cache state, once the two conditions above hold.
    const bool cached = AdSystemManager::IsCached(AdLocations::HOME_VIDEOS);
    AdTrackingSystemLogger::LogAttemptToShowButtonFlow(AdLocations::HOME_VIDEOS, cached);
    // The prize is set before the button is shown, so the slide starts with the current prize on
    // it.
    if (cached && _quickVideoButtonHelper) {
        _quickVideoButtonHelper->SetPrize(VideoAdPrizeManager::instance().GetVideoAdPrize());
    }
    ShowOrHideSliding(AnimatingButton::QuickVideoButton, cached, true);
    if (_topRightLayout) {
        _topRightLayout->Align();
    }
}

void FrontScreen::AnimatePromotionButton() {
    if (!_promotionButton || !TutorialCompleted() || !_animationsAllowed) {
        return;
    }
    // The false keeps the completed mark when the promotion ends: a later promotion makes the
    // button reappear in place, without a slide, until RetriggerSlideinAnimations clears the
    // marks.
    ShowOrHideSliding(AnimatingButton::PromotionButton, PromotionManager::Instance().IsCurrentPromotionActive(), false);
    if (_topRightLayout) {
        _topRightLayout->Align();
    }
}

void FrontScreen::AnimateOfferWallButton() {
    OfferWallManager& offerWall = OfferWallManager::instance();
    // When the offer wall is not allowed the button is left as it is; when it is allowed but not
    // available, ShowOrHideSliding hides the button.
    if (!_animationsAllowed || !TutorialCompleted() || !offerWall.IsOfferWallAllowed()) {
        return;
    }
    ShowOrHideSliding(AnimatingButton::OfferwallButton, offerWall.IsOfferWallAvailable(), true);
    if (_topRightLayout) {
        _topRightLayout->Align();
    }
}

void FrontScreen::AnimateTokenMysteryBoxButton() {
    if (!_tokenMysteryBoxButton) {
        return;
    }
    const bool shown =
        !UserSave::hasUserRecievedFreeTokenMysteryBox() && TutorialCompleted() && MysteryBox::AreTokensAvailable();
    // Hiding does not wait for _animationsAllowed, unlike the slide below, so a box that no longer
    // applies goes away at once.
    if (!shown) {
        _tokenMysteryBoxButton->SetActive(false);
        return;
    }
    if (!HasCompletedAnimation(AnimatingButton::TokenMysteryBoxButton) && _animationsAllowed) {
        StartAnimation(AnimatingButton::TokenMysteryBoxButton);
    }
}

// Bookkeeping.

Ref<SceneObject> FrontScreen::ButtonObject(AnimatingButton button) const {
    // Maps each button to the object that moves. The references may be empty, so callers test the
    // result.
    switch (button) {
        case AnimatingButton::MyTourButton:
            return _myTourButton;
        case AnimatingButton::BottomMenuButtons:
            return _bottomParent;
        case AnimatingButton::EventButton:
            return _showEventsPopupButton;
        case AnimatingButton::QuickVideoButton:
            return _quickVideoButton;
        case AnimatingButton::OfferwallButton:
            return _offerWallButton;
        case AnimatingButton::PromotionButton:
            return _promotionButton;
        case AnimatingButton::TokenMysteryBoxButton:
            return _tokenMysteryBoxButton;
    }
    // Reached just for a value outside the cases above; callers treat the empty reference as a
    // button without an object.
    return {};
}

// Names the sliding axis: y for these two, x for the others. SkipAnimationTween and SlideButtonIn
// must agree on it, which is why both ask here.
bool FrontScreen::SlidesVertically(AnimatingButton button) {
    return button == AnimatingButton::MyTourButton || button == AnimatingButton::BottomMenuButtons;
}

// How far from its resting place a button starts. Just the sliding axis is filled in; the two
// vertical ones add the safe area's offset to the constant.
Vec3 FrontScreen::StartOffset(AnimatingButton button) const {
    switch (button) {
        case AnimatingButton::MyTourButton:
            return {0, _safeAreaTopOffset + TOP_SLIDEIN_BUTTON_START_OFFSET, 0};
        case AnimatingButton::BottomMenuButtons:
            return {0, _safeAreaBottomOffset + BOTTOM_SLIDEIN_BUTTON_START_OFFSET, 0};
        case AnimatingButton::EventButton:
            return {LEFT_SLIDEIN_BUTTON_START_OFFSET, 0, 0};
        // The quick video, offer wall, promotion and token box buttons come in from this side.
        default:
            return {RIGHT_SLIDEIN_BUTTON_START_OFFSET, 0, 0};
    }
}

bool FrontScreen::HasCompletedAnimation(AnimatingButton button) const {
    return Holds(_completedButtonAnimations, button);
}

bool FrontScreen::IsAnimating(AnimatingButton button) const {
    return Holds(_isButtonAnimatingNow, button);
}

void FrontScreen::StartAnimation(AnimatingButton button) {
    // One routine per button: two at once would both write the same position.
    if (IsAnimating(button)) {
        return;
    }
    if (button == AnimatingButton::MyTourButton) {
        _animationsAllowed = true;
    }
    // Entered before the routine starts, so that CompleteAnimation finds the entry to remove
    // however soon the routine ends.
    _isButtonAnimatingNow.push_back(button);
    _buttonAnimationCoroutines[button] = StartRoutine(SlideButtonIn(button));
}

// Moves a button from the running list to the completed one. The test keeps the completed list
// free of duplicates when a slide is completed more than once.
void FrontScreen::CompleteAnimation(AnimatingButton button) {
    if (!HasCompletedAnimation(button)) {
        _completedButtonAnimations.push_back(button);
    }
    Forget(_isButtonAnimatingNow, button);
}

void FrontScreen::ResetAnimation(AnimatingButton button) {
    Forget(_completedButtonAnimations, button);
}

// Puts the button at rest, which is 0 on its sliding axis. The other axis keeps what the layout
// gave it: a side button at (300, -80) goes to (0, -80).
void FrontScreen::SkipAnimationTween(AnimatingButton button) {
    if (const Ref<SceneObject> object = ButtonObject(button)) {
        const Vec3 at = object->Node().LocalPosition();
        object->Node().SetLocalPosition(SlidesVertically(button) ? Vec3(at.x, 0, at.z) : Vec3(0, at.y, at.z));
    }
}

void FrontScreen::AlignColumns() {
    for (const Ref<Layout>& column : {_topLeftLayout, _topRightLayout}) {
        if (column) {
            column->Align();
        }
    }
}

// The slide-in.

Routine FrontScreen::SlideButtonIn(AnimatingButton button) {
    // The routine takes its object and axis once, at the start. Without an object it skips the
    // movement but still completes, so the button does not stay in the running list.
    const Ref<SceneObject> object = ButtonObject(button);
    const bool vertical = SlidesVertically(button);
    Vec3 start;
    if (object) {
        object->SetActive(true);
        // The columns are aligned once the button is active and before its position is read, so
        // the slide starts at the height the layout gives it.
        if (!vertical) {
            AlignColumns();
        }
        // The layout sets the other axis; only the sliding one moves.
        const Vec3 at = object->Node().LocalPosition();
        const Vec3 offset = StartOffset(button);
        start = vertical ? Vec3(at.x, offset.y, at.z) : Vec3(offset.x, at.y, at.z);
        object->Node().SetLocalPosition(start);
    }
    // Stops early if the object goes away. With an ease-out the button is fast at first: halfway
    // through the time a quadratic one has covered 0.75 of the way, so a start of 400 leaves 100.
    for (float elapsed = 0; elapsed < SLIDEIN_DURATION && object; elapsed += Time::Delta()) {
        const float left = 1 - Easings::QuadraticEaseOut(elapsed / SLIDEIN_DURATION);
        // A button that slides in beside this one makes the layout move the other axis meanwhile.
        const Vec3 at = object->Node().LocalPosition();
        object->Node().SetLocalPosition(vertical ? Vec3(at.x, start.y * left, at.z) : Vec3(start.x * left, at.y, at.z));
        co_await NextFrame();
    }
    if (object) {
        // The last frame of the loop stops short of the full duration, so the exact resting place
        // is set here.
        SkipAnimationTween(button);
    }
    CompleteAnimation(button);
    if (button == AnimatingButton::QuickVideoButton) {
        // The flash runs once per screen object and just when a video for keys is available;
        // otherwise the helper plays its ordinary animation right away.
        if (_hasFlashedVideoButtonInSessionOnce || !VideoAdPrizeManager::instance().IsVideoForKeysAvailable()) {
            if (_quickVideoButtonHelper) {
                _quickVideoButtonHelper->PlayAnimation();
            }
        } else {
            _videoFlashRoutine = StartRoutine(FlashVideoButton());
        }
    }
    if (button == AnimatingButton::MyTourButton) {
        OnAnimationsComplete();
    }
}

Routine FrontScreen::FlashVideoButton() {
    // Marked before the delay, so a slide that ends during the flash does not start another one.
    _hasFlashedVideoButtonInSessionOnce = true;
    _videoButtonIsFlashing = true;
    co_await Seconds(VIDEO_FLASH_DELAY);
    if (_quickVideoButtonHelper) {
        _quickVideoButtonHelper->FlashOverlay();
    }
    // Tests the helper on each call, since the routine spans many frames.
    const auto scaleTo = [this](float scale) {
        if (_quickVideoButtonHelper) {
            _quickVideoButtonHelper->Node().SetLocalScale({scale, scale, 1});
        }
    };
    // Grows and then shrinks in unscaled time, so the game's time scale does not change the pulse.
    for (float elapsed = 0; elapsed < VIDEO_FLASH_GROW; elapsed += Time::UnscaledDelta()) {
        scaleTo(Lerp(1, VIDEO_FLASH_SCALE, elapsed / VIDEO_FLASH_GROW));
        co_await NextFrame();
    }
    for (float elapsed = 0; elapsed < VIDEO_FLASH_SHRINK; elapsed += Time::UnscaledDelta()) {
        scaleTo(Lerp(VIDEO_FLASH_SCALE, 1, elapsed / VIDEO_FLASH_SHRINK));
        co_await NextFrame();
    }
    EndVideoFlash();
}

// The common end of a flash that ran out and of one that was interrupted: it restores scale 1,
// whatever scale the flash had reached.
void FrontScreen::EndVideoFlash() {
    _videoButtonIsFlashing = false;
    if (!_quickVideoButtonHelper) {
        return;
    }
    _quickVideoButtonHelper->DisableFlashOverlay();
    _quickVideoButtonHelper->Node().SetLocalScale({1, 1, 1});
    _quickVideoButtonHelper->PlayAnimation();
}

void FrontScreen::InterruptCurrentButtonAnimations() {
    // Walks a copy, because CompleteAnimation removes the button from _isButtonAnimatingNow during
    // the loop.
    for (const AnimatingButton button : std::vector<AnimatingButton>(_isButtonAnimatingNow)) {
        if (const auto routine = _buttonAnimationCoroutines.find(button); routine != _buttonAnimationCoroutines.end()) {
            // Stopped before the button is put in place; a routine still running would move it
            // again on its next frame.
            routine->second.Stop();
        }
        SkipAnimationTween(button);
        CompleteAnimation(button);
        _wasAnimationInterrupted = true;
    }
    EnableStartButton();
    _isButtonAnimatingNow.clear();
    // The flash is a routine of its own, outside the list above, and needs its own stop and
    // clean-up.
    if (_videoButtonIsFlashing) {
        _videoFlashRoutine.Stop();
        EndVideoFlash();
    }
}

}  // namespace zemlin
