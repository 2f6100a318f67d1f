/*
 * Runs a repeating pulse of sprite copies. WhenCreated builds the copies beside the original and
 * gives each a start time; EachFrame moves one shared timer on and derives the scale and alpha of
 * the copies from it. When the last copy is done, a routine waits for the rest period and calls
 * RestartAnimation, which sets the timer and the copies back.
 */
#include "ui/animation/UIScaleAnimation.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Sprite.h"
#include "foundation/frames/CoroutineUtil.h"

namespace zemlin {

ENGINE_REGISTER(UIScaleAnimation);

void UIScaleAnimation::Describe(TypeBuilder<UIScaleAnimation>& type) {
    type.Base<Component>()
        .Field("_duration", &UIScaleAnimation::_duration)
        .Field("_scaleRange", &UIScaleAnimation::_scaleRange)
        .Field("_fadeFrom", &UIScaleAnimation::_fadeFrom)
        .Field("_fadeTo", &UIScaleAnimation::_fadeTo)
        .Field("_restPeriod", &UIScaleAnimation::_restPeriod)
        .Field("_spawnRate", &UIScaleAnimation::_spawnRate)
        .Field("_spawnAmount", &UIScaleAnimation::_spawnAmount);
}

void UIScaleAnimation::WhenCreated() {
    _startScale = Vec3(1) * _scaleRange.x;
    _endScale = Vec3(1) * _scaleRange.y;
    _originalSprite = Owner().Get<Sprite>();
    // Without a sprite no copies exist, and EachFrame then returns at AnyCopyVisible.
    if (!_originalSprite) {
        return;
    }
    _originalSprite->SetEnabled(false);
    const Ref<Transform> parent = Node().Parent();
    for (int index = 0; index < _spawnAmount; ++index) {
        SceneObject& copy = parent ? parent->Owner().AddChild(Owner().Name()) : Scene::Create(Owner().Name());
        copy.SetLayer(COPY_LAYER);
        const Ref<Sprite> sprite = copy.Add<Sprite>();
        sprite->SetAtlas(_originalSprite->Atlas());
        sprite->SetSpriteName(_originalSprite->SpriteName());
        sprite->SetColor(_originalSprite->GetColor());
        sprite->SetSize(_originalSprite->Width(), _originalSprite->Height());
        copy.Node().SetLocalPosition(Node().LocalPosition());
        _sprites.push_back(sprite);
        // At a rate of 0.2 three copies start at 0, 0.2 and 0.4 seconds.
        _spawnTimes.push_back(_spawnRate * static_cast<float>(index));
    }
    ResetAllSprites();
}

void UIScaleAnimation::RestartAnimation() {
    _timer = 0;
    ResetAllSprites();
}

void UIScaleAnimation::ResetAllSprites() {
    for (const Ref<Sprite>& sprite : _sprites) {
        if (!sprite) {
            continue;
        }
        sprite->Owner().SetActive(false);
        sprite->Node().SetLocalScale(_startScale);
        sprite->SetAlpha(_fadeFrom);
        // Copies are left active even before their own start time, because EachFrame does nothing
        // while none is.
        sprite->Owner().SetActive(true);
    }
}

bool UIScaleAnimation::AnyCopyVisible() const {
    return std::ranges::any_of(_sprites,
                               [](const Ref<Sprite>& sprite) { return sprite && sprite->Owner().IsActive(); });
}

void UIScaleAnimation::EachFrame() {
    const Ref<Transform> parent = Node().Parent();
    // Returning here also holds the timer. Once all copies are done the pulse stays still until
    // the restart, so the rest is started only once.
    if ((parent && !parent->Owner().IsActive()) || !AnyCopyVisible()) {
        return;
    }
    for (std::size_t index = 0; index < _sprites.size(); ++index) {
        const float t = _timer - _spawnTimes[index];
        // For a spawn rate that is not negative, the copies after this one are not due either.
        if (t < 0) {
            break;
        }
        const Ref<Sprite>& sprite = _sprites[index];
        if (!sprite) {
            continue;
        }
        const float progress = t / _duration;
        // With a duration of 1 second a copy ends at about 0.99, so the last of three spaced by
        // 0.2 ends at about 1.39.
        if (1 - progress <= COMPLETION_THRESHOLD) {
            sprite->Owner().SetActive(false);
            if (index + 1 == _sprites.size()) {
                // On the shared runner, so that the rest goes on while this object's routines would be stopped.
                CoroutineUtil::StartCoroutine(RestThenRestart(this, _restPeriod));
            }
            continue;
        }
        sprite->Owner().SetActive(true);
        sprite->Node().SetLocalScale(glm::mix(_startScale, _endScale, Clamp01(progress)));
        sprite->SetAlpha(Lerp(_fadeFrom, _fadeTo, progress));
    }
    _timer += Time::Delta();
}

Routine UIScaleAnimation::RestThenRestart(Ref<UIScaleAnimation> pulse, float seconds) {
    co_await Seconds(seconds);
    // The component may be gone after the wait, so the reference is tested again.
    if (pulse) {
        pulse->RestartAnimation();
    }
}

}  // namespace zemlin
