#pragma once

#include "engine/runtime/Ref.h"
#include "meta/awards/kinds/SimpleAward.h"

namespace zemlin {

class Character;

/// Points scored in one run without changing lane.
class ScorePointsSingleLane : public RunScoreAward {
public:
    using RunScoreAward::RunScoreAward;

    void DeactivateCurrentAwardTier() override;

protected:
    void WhenRunStarted() override;
    void WhenRunEnded() override;

private:
    void StopListeningToTheRunner();

    Ref<Character> _character;
};

}  // namespace zemlin
