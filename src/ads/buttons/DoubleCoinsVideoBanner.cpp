/*
 * Shows the coin offer as a banner, leaving the payload and the watching of the video to its base
 * class and adding a title, a button label and a star animation. Setup stores the payload and
 * resets the displayed coins to 0. The star list ties the animation together: enabling starts a
 * routine that fills it and plays the stars in turn, and disabling destroys the stars and empties
 * it so that the next enable can start over.
 */
#include "ads/buttons/DoubleCoinsVideoBanner.h"

#include "ads/AdLocations.h"
#include "ads/AdTrackingSystemLogger.h"
#include "data/texts/Strings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(DoubleCoinsVideoBanner);

void DoubleCoinsVideoBanner::Describe(TypeBuilder<DoubleCoinsVideoBanner>& type) {
    type.Base<DoubleCoinsVideo>()
        .Field("_title", &DoubleCoinsVideoBanner::_title)
        .Field("_buttonLabel", &DoubleCoinsVideoBanner::_buttonLabel)
        .Field("_starAnimationPause", &DoubleCoinsVideoBanner::_starAnimationPause)
        .Field("_starCountDown", &DoubleCoinsVideoBanner::_starCountDown)
        .Field("_startSpawnPoints", &DoubleCoinsVideoBanner::_startSpawnPoints)
        .Field("_starPrefab", &DoubleCoinsVideoBanner::_starPrefab)
        .Handler("ButtonClicked", &DoubleCoinsVideoBanner::ButtonClicked);
}

void DoubleCoinsVideoBanner::Setup(DoubleCoinsVideoPayload payload) {
    _payload = std::move(payload);
    if (_title) {
        _title->SetText(Strings::Get("DOUBLE_COINS_VIDEO_CAPPED_TITLE"));
    }
    SetCoinVisualValue(0);
}

// The base updates its own display first; the button label then repeats the same amount.
void DoubleCoinsVideoBanner::SetCoinVisualValue(int coins) {
    DoubleCoinsVideo::SetCoinVisualValue(coins);
    if (_buttonLabel) {
        _buttonLabel->SetText(CoinText(coins));
    }
}

void DoubleCoinsVideoBanner::ButtonClicked() {
    AdTrackingSystemLogger::LogVideoAdButtonClick(AdLocations::GAMEOVER_DOUBLE_COINS_VIDEOS);
    WatchVideo();
}

void DoubleCoinsVideoBanner::AnimateStars() {
    // Twinkle fills the list before its first wait, so a later call finds stars and starts no
    // second loop.
    if (!_startSpawnPoints.empty() && _stars.empty()) {
        StartRoutine(Twinkle());
    }
}

void DoubleCoinsVideoBanner::WhenEnabled() {
    AnimateStars();
}

void DoubleCoinsVideoBanner::WhenDisabled() {
    for (const Ref<SceneObject>& star : _stars) {
        if (star) {
            Destroy(star);
        }
    }
    // Must be emptied, not just destroyed, since AnimateStars takes a list with entries as a
    // running animation.
    _stars.clear();
}

Routine DoubleCoinsVideoBanner::Twinkle() {
    for (const Ref<SceneObject>& point : _startSpawnPoints) {
        if (point && _starPrefab) {
            // The quaternion is the identity, so the star starts unrotated. It becomes a child of
            // its spawn point and moves along with it.
            _stars.push_back(
                Instantiate(_starPrefab, point->Node().Position(), Quat(1, 0, 0, 0), Ref<Transform>(&point->Node())));
        }
    }
    co_await Seconds(STAR_START_DELAY);
    while (true) {
        for (const Ref<SceneObject>& star : _stars) {
            if (star) {
                for (const Ref<ClipPlayer>& player : star->GetAll<ClipPlayer>(Reach::Subtree, Inactive::Include)) {
                    player->Play();
                }
            }
            // This wait also follows the last star. With three stars and the defaults they play at
            // 0, 0.3 and 0.6 seconds, and the next round begins at 0.9 + 2 = 2.9.
            co_await Seconds(_starCountDown);
        }
        co_await Seconds(_starAnimationPause);
    }
}

}  // namespace zemlin
