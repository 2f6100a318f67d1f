/*
 * Moves a banner through one showing, driven by two countdowns. SlideIn springs it into place and
 * arms the first; EachFrame runs that down and calls SlideOut, which arms the second, and its end
 * calls ReadyForNewMessage to hide the object and tell Navigation. An override of SlideOut or
 * ReadyForNewMessage must keep its link in this chain, or the next request is not called for.
 */
#include "ui/slideins/UISlideIn.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/scroll/Spring.h"
#include "foundation/application/SafeArea.h"
#include "foundation/frames/RealTimeTracker.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

ENGINE_REGISTER(UISlideIn);

void UISlideIn::Describe(TypeBuilder<UISlideIn>& type) {
    type.Base<Component>()
        .Field("_darkBackground", &UISlideIn::_darkBackground)
        .Field("posOff", &UISlideIn::posOff)
        .Field("posOn", &UISlideIn::posOn)
        .Field("_slideOutTimer", &UISlideIn::_slideOutTimer)
        .Field("_readyForNextTimer", &UISlideIn::_readyForNextTimer);
}

void UISlideIn::WhenStarted() {
    Node().SetLocalPosition(posOff);
    Owner().SetActive(false);
}

// Inside the class the method SlideIn hides the struct of the same name, hence the `struct`
// keyword.
void UISlideIn::SetupSlideIn(const struct SlideIn& /*slideIn*/) {}

void UISlideIn::SlideIn(Callback<> onDidShow) {
    if (_darkBackground) {
        Widgets::UpdateAnchors(_darkBackground->Node());
    }
    // The banner is reused, so a callback left from the last request would otherwise run again in
    // this showing.
    onDidShowCallback.Clear();
    if (onDidShow) {
        onDidShowCallback.Add(onDidShow);
    }
    // With a restricted safe area `posOn` is ignored: a top offset of 44 gives the target (0, -44,
    // 0).
    const Vec3 target = SafeArea::IsRestricted() ? Vec3(0, -static_cast<float>(SafeArea::OFFSET_TOP()), 0) : posOn;
    Spring::Start(Owner(), target, SPRING_STRENGTH);
    _slideOutTimer = SHOW_SECONDS;
    // Only filled here; it starts to run once SlideOut sets `_triggerReadyForNext`.
    _readyForNextTimer = READY_SECONDS;
    StartRoutine(RaiseDidShow());
    _triggerSlideOut = true;
    UpdateTouchArea();
}

void UISlideIn::UpdateTouchArea() {
    if (!_touchArea) {
        _touchArea = Owner().GetInChildren<Collider>(Inactive::Include);
        if (!_touchArea) {
            return;
        }
    }
    const bool overRun = Navigation::GetTopScreenName() == std::string_view(UIScreens::INGAME_SCREEN);
    _touchArea->SetEnabled(!overRun);
}

Routine UISlideIn::RaiseDidShow() {
    for (float shown = 0; shown < DID_SHOW_SECONDS; shown += RealTimeTracker::deltaTime()) {
        co_await NextFrame();
    }
    onDidShowCallback.Raise();
}

void UISlideIn::EachFrame() {
    if (!_triggerSlideOut && !_triggerReadyForNext) {
        return;
    }
    UpdateTouchArea();  // A run starts and ends under a banner.
    const float delta = RealTimeTracker::deltaTime();
    if (_triggerSlideOut) {
        _slideOutTimer -= delta;
        if (_slideOutTimer <= 0) {
            _triggerSlideOut = false;
            SlideOut();
        }
    }
    // Not an `else`: in the frame that calls SlideOut, this countdown already loses that frame's
    // time, so with a delta of 0.02 it goes from 1 to 0.98 at once.
    if (_triggerReadyForNext) {
        _readyForNextTimer -= delta;
        if (_readyForNextTimer <= 0) {
            _triggerReadyForNext = false;
            ReadyForNewMessage();
        }
    }
}

void UISlideIn::SlideOut() {
    Spring::Start(Owner(), posOff, SPRING_STRENGTH);
    _triggerReadyForNext = true;
}

void UISlideIn::ReadyForNewMessage() {
    Owner().SetActive(false);
    Navigation::ReadyForNextSlide();
}

// Must not overlap a showing, since it ends by hiding the object.
Routine UISlideIn::PreloadSlideIn() {
    Owner().SetActive(true);
    co_await NextFrame();
    co_await NextFrame();
    Owner().SetActive(false);
}

}  // namespace zemlin
