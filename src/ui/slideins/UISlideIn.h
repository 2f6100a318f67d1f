#pragma once

#include "engine/math/Geometry.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Collider;
class Widget;
}  // namespace engine

namespace zemlin {

struct SlideIn;

/// The base of every banner that slides down from the top. The controller keeps one of each kind and hands it the
/// requests of its kind, one at a time; the banner reports back through `UIScreenController::ReadyForNextSlide`
/// once it has slid out and waited.
///
/// A banner is hidden at `posOff`, slides in, stays 3 seconds from the start of its slide, slides out, and 1 second
/// later hides and lets the next request come. All of it runs on real time, so banners move while the game is paused.
///
/// In the menus a banner takes the taps that land on it, so that none reaches the button that it hides. Over a run it
/// lets them through: there it hides the pause button, which a running player must always have.
class UISlideIn : public Component {
public:
    static void Describe(TypeBuilder<UISlideIn>& type);

    /// Fills the banner from the request and slides it in. The base shows nothing.
    virtual void SetupSlideIn(const SlideIn& slideIn);
    virtual void SlideOut();
    virtual void ReadyForNewMessage();
    /// Shows the banner's object for two frames and hides it again, so that its first showing costs nothing.
    virtual Routine PreloadSlideIn();

    /// Shows the banner; `onDidShow` runs half a second after the slide starts.
    void SlideIn(Callback<> onDidShow = {});

    /// Raised half a second into each showing.
    Event<> onDidShowCallback;

    Vec3 posOff{0, 65, 0};  ///< Local position while hidden: above the top edge.
    Vec3 posOn{0, -30, 0};  ///< Local position while shown, on a screen without a cut-out.

protected:
    void EachFrame() override;

private:
    void WhenStarted() override;
    Routine RaiseDidShow();
    void UpdateTouchArea();

    static constexpr float SPRING_STRENGTH = 10;
    static constexpr float SHOW_SECONDS = 3;         ///< From the start of the slide to the slide-out.
    static constexpr float READY_SECONDS = 1;        ///< From the slide-out to the next request.
    static constexpr float DID_SHOW_SECONDS = 0.5f;  ///< From the start of the slide to `onDidShowCallback`.

    Ref<Widget> _darkBackground;
    Ref<Collider> _touchArea;  ///< The strip's own, found in the banner when it first shows.
    bool _triggerSlideOut = false;
    float _slideOutTimer = SHOW_SECONDS;
    bool _triggerReadyForNext = false;
    float _readyForNextTimer = READY_SECONDS;
};

}  // namespace zemlin
