/*
 * Holds a running mission count and a base whose difference is the award's measure.
 */
#pragma once

#include <cstdint>
#include <string>

#include "meta/awards/kinds/SimpleAward.h"

namespace zemlin {

/// Missions completed in one run.
class CompleteMissionsSingleRun : public SimpleAward {
public:
    using SimpleAward::SimpleAward;

    void ActivateCurrentAwardTier() override;
    void DeactivateCurrentAwardTier() override;

protected:
    int Measure() override { return _progress - _offset; }

private:
    void OnMissionComplete(const std::string& message, std::int32_t missionIndex);
    void OnRunStarted();
    // After 3 missions the base becomes 3 and the measure 3 - 3 = 0, so a finished run lends
    // nothing to later checks.
    void OnRunEnded() { _offset = _progress; }

    int _progress = 0;
    int _offset = 0;
};

}  // namespace zemlin
