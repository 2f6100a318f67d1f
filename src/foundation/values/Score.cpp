/*
 * Keeps a score together with a multiplier that climbs a table of steps as points come in and
 * falls back a step whenever a cool-down runs out. ValueChangeTo and ValueChangeBy report their
 * change to the multiplier before they store the new score, while SetValue bypasses it. Only
 * ValueChangeBy scales what it adds. Score and multiplier each raise their own event.
 */
#include "foundation/values/Score.h"

#include "engine/runtime/Errors.h"
#include "foundation/frames/CoroutineUtil.h"

namespace zemlin {

ScoreMultiplier::ScoreMultiplier(int multiplierArrayIndex, std::vector<float> multiplierArray,
                                 float minimumPositiveScoreDeltaToIncreaseMultiplier)
    : _multiplierArray(std::move(multiplierArray)),
      _originalMultiplierArrayIndex(multiplierArrayIndex),
      _minimumDelta(minimumPositiveScoreDeltaToIncreaseMultiplier) {
    // An empty table would give the clamp in SetMultiplierArrayIndex an upper bound of -1, below
    // its lower one.
    if (_multiplierArray.empty()) {
        throw ArgumentError("A score multiplier needs at least one step.", "multiplierArray");
    }
    // Brings the starting index into range and starts the first cool-down.
    Reset();
}

void ScoreMultiplier::SetMultiplierArrayIndex(int index) {
    const float previous = Value();
    // With three steps, 3 becomes 2 and -1 becomes 0, so callers may step past either end.
    _multiplierArrayIndex = std::clamp(index, 0, static_cast<int>(_multiplierArray.size()) - 1);
    if (Value() != previous) {
        OnValueChanged.Raise({Value(), previous});
    }
}

void ScoreMultiplier::SetCoolDownDurationMS(float milliseconds) {
    if (milliseconds >= 0) {
        _coolDownDurationMS = milliseconds;
    }
}

void ScoreMultiplier::SetMinimumPositiveScoreDeltaToIncreaseMultiplier(float delta) {
    if (delta >= 0) {
        _minimumDelta = delta;
    }
}

void ScoreMultiplier::Reset() {
    SetMultiplierArrayIndex(_originalMultiplierArrayIndex);
    _scoreDeltaSinceLastIncreaseToMultiplier = 0;
    RestartCoolDownCoroutine();
}

float ScoreMultiplier::NotifyScoreWasChanged(float delta) {
    float& accumulated = _scoreDeltaSinceLastIncreaseToMultiplier;
    // Losses count against gains: with a minimum of 10, changes of 8, -3 and 5 add up to 10 and
    // earn a step.
    accumulated += delta;
    // The first test matters when the minimum is 0, where a change of nothing would otherwise earn
    // a step.
    if (accumulated > 0 && accumulated >= _minimumDelta) {
        // Any surplus is dropped, so one call climbs one step at most, however large the change.
        accumulated = 0;
        SetMultiplierArrayIndex(_multiplierArrayIndex + 1);
        RestartCoolDownCoroutine();
    }
    return Value();
}

void ScoreMultiplier::RestartCoolDownCoroutine() {
    // The new one first: the old one may be all that keeps this alive.
    std::exchange(_coolDownCoroutine, CoroutineUtil::StartCoroutine(CoolDownCoroutine())).Stop();
}

Routine ScoreMultiplier::CoolDownCoroutine() {
    constexpr float MILLISECONDS_A_SECOND = 1000;
    while (true) {
        // The duration is read on each pass, so a new one applies from the next wait. At the
        // lowest step the loop goes on, but the clamp keeps the index at 0.
        co_await Seconds(_coolDownDurationMS / MILLISECONDS_A_SECOND);
        SetMultiplierArrayIndex(_multiplierArrayIndex - 1);
    }
}

// Without a multiplier it makes one with a single step of 1, which can neither climb nor fall, so
// changes count as they are.
Score::Score(float originalValue, Shared<zemlin::ScoreMultiplier> scoreMultiplier)
    : _originalValue(originalValue),
      _scoreMultiplier(scoreMultiplier ? scoreMultiplier
                                       : MakeShared<zemlin::ScoreMultiplier>(0, std::vector{1.0f}, 1.0f)) {
    Reset();
}

void Score::SetValue(float value) {
    const float previous = std::exchange(_value, value);
    // Raised even when the value is the same, unlike the multiplier's event.
    OnValueChanged.Raise({value, previous});
}

void Score::Reset() {
    _scoreMultiplier->Reset();
    ValueChangeTo(_originalValue);
}

float Score::ValueChangeTo(float newBaseScore) {
    _scoreMultiplier->NotifyScoreWasChanged(newBaseScore - _value);
    SetValue(newBaseScore);
    return _value;
}

float Score::ValueChangeBy(float baseScoreDelta) {
    // Read before the report, so a change that earns a step is still scaled by the old one: 10
    // points that lift the multiplier from 1 to 2 add 10, not 20. The report itself carries the
    // unscaled delta.
    const float multiplier = _scoreMultiplier->Value();
    _scoreMultiplier->NotifyScoreWasChanged(baseScoreDelta);
    SetValue(_value + multiplier * baseScoreDelta);
    return _value;
}

}  // namespace zemlin
