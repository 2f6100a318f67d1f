#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// The phone's view of an ad network's full-screen ad, a video or an interstitial. As on a phone, it covers the
/// whole game and takes every touch while it plays, and the game has no focus until it is gone: the back key and
/// any finger reach the ad, not the game.
class FullScreenAd : public Component {
public:
    static void Describe(TypeBuilder<FullScreenAd>& type);

    static constexpr char ADVERTISEMENT[] = "Advertisement";

    /// Puts the ad up for that many seconds of real time from now, under that title; one already up stays until the
    /// later end.
    static void Show(float seconds, const std::string& title = ADVERTISEMENT);
    static bool IsShowing();

private:
    void EachFrame() override;
    void WhenDestroyed() override;

    void ShowSecondsLeft();

    Ref<Label> _title;
    Ref<Label> _secondsLeft;
    float _endsAt = 0;  ///< Real seconds since the start, as `Time::Real` counts them.
};

}  // namespace zemlin
