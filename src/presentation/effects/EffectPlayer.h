#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Shows a list of effect objects one after another, each for an equal share of its duration, after a delay. At the
/// end it starts over or switches its own object off; a loop frame instead holds one effect for good.
class EffectPlayer : public Component {
public:
    static void Describe(TypeBuilder<EffectPlayer>& type);

    void SetLoopFrame(int frame) { _loopFrame = frame; }
    /// The duration chosen when it was last enabled.
    float Duration() const { return _selectedDuration; }
    /// For animation events.
    void Toggle(Ref<SceneObject> sceneObject, bool active);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;

    void Reset();
    void Show(int index);
    void Advance();
    float ShareOfDuration() const;

    std::vector<Ref<SceneObject>> _effectList;
    float _delay = 0;        ///< Seconds before the first effect shows.
    float _duration = 1;     ///< Seconds for the whole list.
    float _maxDuration = 0;  ///< When above `_duration`, each start draws its duration between the two.
    float _minimumRotation = 0;
    float _maximumRotation = 0;
    bool _doLoop = false;
    int _loopFrame = -1;  ///< 0 or more holds that effect.
    bool _doRandomizeStartingIndex = false;

    float _currentDelay = 0;
    int _currentIndex = -1;
    float _currentWait = 0;
    int _startingIndex = 0;
    float _selectedDuration = 0;
};

}  // namespace zemlin
