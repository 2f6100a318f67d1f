/*
 * Plays the twinkle clips of a group of stars in random order for as long as the component is
 * enabled. Enabling hides the stars and starts `Sparkle`, which plays one clip, waits, and starts
 * its own successor; disabling hides them again and stops whichever routine `_sparkleRoutine`
 * holds. A second component here only resets the colours of its sprites.
 */
#include "presentation/effects/menus/StarSparkleRandomizer.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Sprite.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/random/TRandom.h"

namespace zemlin {

ENGINE_REGISTER(StarSparkleRandomizer);
ENGINE_REGISTER(SpinningGlowStar);

void StarSparkler::Describe(TypeBuilder<StarSparkler>& type) {
    type.Field("sprite", &StarSparkler::sprite).Field("animation", &StarSparkler::animation);
}

void StarSparkleRandomizer::Describe(TypeBuilder<StarSparkleRandomizer>& type) {
    type.Base<Component>().Field("_stars", &StarSparkleRandomizer::_stars);
}

void StarSparkleRandomizer::WhenEnabled() {
    HideStars();
    _sparkleRoutine = CoroutineUtil::StartCoroutine(Sparkle());
}

void StarSparkleRandomizer::WhenDisabled() {
    HideStars();
    CoroutineUtil::StopCoroutine(_sparkleRoutine);
}

void StarSparkleRandomizer::HideStars() {
    for (const StarSparkler& star : _stars) {
        if (star.sprite) {
            star.sprite->SetAlpha(0);
        }
    }
}

// Each sparkle starts the next as a fresh routine, so that the handle always names the one to stop.
Routine StarSparkleRandomizer::Sparkle() {
    const int count = static_cast<int>(_stars.size());
    if (count < MINIMUM_STARS) {
        co_return;  // The draw below would never end.
    }
    // The last index outlives a disable, so the rule against repeats holds across it. It begins at
    // 0, so the very first sparkle is never the first star. With three stars and a last index of
    // 1, the draw repeats until it gives 0 or 2.
    int index = _lastStarSparkledIndex;
    while (index == _lastStarSparkledIndex) {
        index = TRandom::Range(0, count);
    }
    // A star without a clip still takes its turn: nothing plays, but the wait follows as usual.
    if (const Ref<ClipPlayer>& animation = _stars[static_cast<std::size_t>(index)].animation) {
        animation->Stop();
        animation->Play();
    }
    _lastStarSparkledIndex = index;
    // The upper bound is left out, so the wait is 1 or 2 seconds.
    co_await Seconds(static_cast<float>(TRandom::Range(MINIMUM_WAIT_TIME, MAXIMUM_WAIT_TIME)));
    _sparkleRoutine = CoroutineUtil::StartCoroutine(Sparkle());
}

void SpinningGlowStar::Describe(TypeBuilder<SpinningGlowStar>& type) {
    type.Base<Component>()
        .Field("_sprite1", &SpinningGlowStar::_sprite1)
        .Field("_sprite2", &SpinningGlowStar::_sprite2)
        .Field("_glow", &SpinningGlowStar::_glow)
        .Field("_defaultColor", &SpinningGlowStar::_defaultColor);
}

void SpinningGlowStar::WhenDisabled() {
    for (const Ref<Sprite>& sprite : {_sprite1, _sprite2, _glow}) {
        if (sprite) {
            sprite->SetColor(_defaultColor);
        }
    }
}

}  // namespace zemlin
