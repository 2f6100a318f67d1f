/*
 * Replays the clip of each star at random intervals, with one routine per star so that they do not
 * twinkle in step.
 */
#include "meta/awards/display/AwardStarHandler.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/random/TRandom.h"

namespace zemlin {

ENGINE_REGISTER(AwardStarHandler);

void AwardStarHandler::Describe(TypeBuilder<AwardStarHandler>& type) {
    type.Base<Component>()
        .Field("_stars", &AwardStarHandler::_stars)
        .Field("minSecondsToNextAnim", &AwardStarHandler::minSecondsToNextAnim)
        .Field("maxSecondsToNextAnim", &AwardStarHandler::maxSecondsToNextAnim)
        .Field("animeStars", &AwardStarHandler::animeStars);
}

void AwardStarHandler::ActivateStars() {
    for (const Ref<ClipPlayer>& star : _stars) {
        StartRoutine(AnimateStar(star));
    }
}

Routine AwardStarHandler::AnimateStar(Ref<ClipPlayer> star) {
    while (true) {
        // The wait comes before the flag is tested, so clearing `animeStars` ends the routine at
        // its next waking, without another play.
        co_await Seconds(TRandom::Range(minSecondsToNextAnim, maxSecondsToNextAnim));
        if (!animeStars) {
            co_return;
        }
        // An empty slot plays nothing, but its routine goes on waiting until the flag is cleared.
        if (star) {
            star->Play();
        }
    }
}

}  // namespace zemlin
