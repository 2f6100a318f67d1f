#pragma once

#include "engine/scene/Routine.h"
#include "foundation/values/Variable.h"

namespace zemlin {

/// Steps up through its multipliers as score comes in, and down again for each quiet period. Make one with
/// `MakeShared`: its cool-down keeps it alive until that is stopped.
class ScoreMultiplier : public Object {
public:
    ScoreMultiplier(int multiplierArrayIndex, std::vector<float> multiplierArray,
                    float minimumPositiveScoreDeltaToIncreaseMultiplier);

    float Value() const { return _multiplierArray[_multiplierArrayIndex]; }
    const std::vector<float>& MultiplierArray() const { return _multiplierArray; }

    int MultiplierArrayIndex() const { return _multiplierArrayIndex; }
    void SetMultiplierArrayIndex(int index);

    // A negative value is ignored.
    float CoolDownDurationMS() const { return _coolDownDurationMS; }
    void SetCoolDownDurationMS(float milliseconds);
    float MinimumPositiveScoreDeltaToIncreaseMultiplier() const { return _minimumDelta; }
    void SetMinimumPositiveScoreDeltaToIncreaseMultiplier(float delta);

    void Reset();
    /// Answers the multiplier afterwards.
    float NotifyScoreWasChanged(float delta);

    void RestartCoolDownCoroutine();
    void StopCoolDownCoroutine() { _coolDownCoroutine.Stop(); }

    Event<ValueChangedEventArgs> OnValueChanged;

private:
    Routine CoolDownCoroutine();

    std::vector<float> _multiplierArray;
    int _multiplierArrayIndex = 0;
    int _originalMultiplierArrayIndex;
    float _coolDownDurationMS = 3000;  ///< Of scaled time.
    float _minimumDelta;
    float _scoreDeltaSinceLastIncreaseToMultiplier = 0;
    RoutineHandle _coolDownCoroutine;
};

class Score {
public:
    /// Without a multiplier, additions count once.
    explicit Score(float originalValue, Shared<zemlin::ScoreMultiplier> scoreMultiplier = nullptr);

    const Shared<zemlin::ScoreMultiplier>& ScoreMultiplier() const { return _scoreMultiplier; }

    float Value() const { return _value; }
    /// Raises the event, changed or not.
    void SetValue(float value);

    void Reset();
    // Both answer the new value.
    float ValueChangeTo(float newBaseScore);
    /// Times the multiplier from before any step up that this causes.
    float ValueChangeBy(float baseScoreDelta);

    Event<ValueChangedEventArgs> OnValueChanged;

private:
    float _value = 0;
    float _originalValue;
    Shared<zemlin::ScoreMultiplier> _scoreMultiplier;
};

}  // namespace zemlin
