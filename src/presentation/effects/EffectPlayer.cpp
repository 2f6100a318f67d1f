/*
 * Steps through a list of scene objects on a timer, keeping at most one entry active through Show.
 * Enabling picks the starting index and the duration, then Reset sets the timers; EachFrame counts
 * down the delay and then the wait, and calls Advance when the wait runs out.
 */
#include "presentation/effects/EffectPlayer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "foundation/random/TRandom.h"

namespace zemlin {

ENGINE_REGISTER(EffectPlayer);

void EffectPlayer::Describe(TypeBuilder<EffectPlayer>& type) {
    type.Base<Component>()
        .Field("_effectList", &EffectPlayer::_effectList)
        .Field("_delay", &EffectPlayer::_delay)
        .Field("_duration", &EffectPlayer::_duration)
        .Field("_maxDuration", &EffectPlayer::_maxDuration)
        .Field("_minimumRotation", &EffectPlayer::_minimumRotation)
        .Field("_maximumRotation", &EffectPlayer::_maximumRotation)
        .Field("_doLoop", &EffectPlayer::_doLoop)
        .Field("_loopFrame", &EffectPlayer::_loopFrame)
        .Field("_doRandomizeStartingIndex", &EffectPlayer::_doRandomizeStartingIndex);
}

void EffectPlayer::WhenCreated() {
    for (const Ref<SceneObject>& effect : _effectList) {
        if (effect) {
            effect->SetActive(false);
        }
    }
}

void EffectPlayer::WhenEnabled() {
    const int count = static_cast<int>(_effectList.size());
    // A start in the middle skips the entries before it: starting at 2 of 4 plays 2 and 3, half
    // the duration, before the end is reached.
    _startingIndex = _doRandomizeStartingIndex && count > 0 ? TRandom::Range(0, count) : 0;
    _selectedDuration = _maxDuration > _duration ? TRandom::Range(_duration, _maxDuration) : _duration;
    Reset();
}

void EffectPlayer::Reset() {
    _currentDelay = _delay;
    Show(_startingIndex);
    _currentWait = ShareOfDuration();
}

float EffectPlayer::ShareOfDuration() const {
    // Two seconds over four effects gives 0.5 each; an empty list gives 0 instead of a division by
    // zero.
    return _effectList.empty() ? 0 : _selectedDuration / static_cast<float>(_effectList.size());
}

void EffectPlayer::Show(int index) {
    // An index outside the list stands for no effect, so Show(-1) only hides the current one.
    if (_currentIndex >= 0 && _currentIndex < static_cast<int>(_effectList.size())) {
        if (const Ref<SceneObject>& shown = _effectList[static_cast<std::size_t>(_currentIndex)]) {
            shown->SetActive(false);
        }
    }
    if (index >= 0 && index < static_cast<int>(_effectList.size())) {
        if (const Ref<SceneObject>& next = _effectList[static_cast<std::size_t>(index)]) {
            next->SetActive(true);
        }
    }
    _currentIndex = index;
}

void EffectPlayer::EachFrame() {
    if (_currentDelay > 0) {
        _currentDelay -= Time::Delta();
        if (_currentDelay > 0) {
            return;
        }
    }
    if (_loopFrame >= 0) {
        if (_currentIndex != _loopFrame) {
            Show(_loopFrame);
            // With no wait left, setting the loop frame back below 0 moves on in the next frame.
            _currentWait = 0;
        }
        return;
    }
    if (_currentWait > 0) {
        _currentWait -= Time::Delta();
        if (_currentWait > 0) {
            return;
        }
    }
    Advance();
}

void EffectPlayer::Advance() {
    const int next = _currentIndex + 1;
    if (next < static_cast<int>(_effectList.size())) {
        Show(next);
    } else if (_doLoop) {
        Show(0);
    } else {
        Show(-1);
        _currentIndex = 0;
        Owner().SetActive(false);
    }
    // Time overshot in the last wait is not carried over, so a whole pass can run slightly longer
    // than the duration.
    _currentWait = ShareOfDuration();
}

void EffectPlayer::Toggle(Ref<SceneObject> sceneObject, bool active) {
    if (sceneObject) {
        sceneObject->SetActive(active);
    }
}

}  // namespace zemlin
