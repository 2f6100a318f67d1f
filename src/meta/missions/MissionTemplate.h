#pragma once

#include <string>

#include "data/catalogues/MissionTarget.h"

namespace zemlin {

/// What every mission of one kind has in common: its texts, the deed that advances it, and how it completes. The kinds
/// that only achievements use have no texts.
struct MissionTemplate {
    /// The mission's line in the lists, for a goal of 2 or more. {0} is the goal, {1} what remains.
    std::string description;
    /// The same, for a goal below 2.
    std::string descriptionSingle;
    /// The message when it completes, for a goal other than 1. {0} is the goal.
    std::string ultraShortDescription;
    /// The same, for a goal of 1.
    std::string ultraShortDescriptionSingle;
    MissionTarget missionTarget = MissionTarget::none;
    /// Progress counts within one run, and a run that falls short loses it.
    bool singleRun = false;
    /// Completes when one reported value stays below the goal.
    bool completeIfLess = false;
    /// Completes when the count equals the goal exactly.
    bool completeIfEqual = false;
    /// The run clears the progress when the runner breaks the condition. Nothing here reads it.
    bool resetDuringRun = false;
};

}  // namespace zemlin
