#pragma once

#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

/// The time scale, and what it returns to in the menus and in a run.
class TimeScaleManager : public SingletonComponent<TimeScaleManager> {
public:
    static void Describe(TypeBuilder<TimeScaleManager>& type);

    static constexpr float TimeScaleDefault = 1;

    float TimeScale() const { return Time::Scale(); }
    void SetTimeScale(float scale) { Time::SetScale(scale); }

    float TimeScaleInMenuDefault() const { return _timeScaleInMenuDefault; }
    void SetTimeScaleInMenuDefault(float scale) { _timeScaleInMenuDefault = scale; }
    float TimeScaleInGameDefault() const { return _timeScaleInGameDefault; }
    void SetTimeScaleInGameDefault(float scale) { _timeScaleInGameDefault = scale; }

    /// A debugging aid, for a tool to bind to the keys '1' to '7'.
    void OnKeyDown(int keyCode);

private:
    void SubclassInitialize() override;

    float _timeScaleInMenuDefault = TimeScaleDefault;
    float _timeScaleInGameDefault = TimeScaleDefault;
};

}  // namespace zemlin
