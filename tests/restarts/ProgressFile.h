#pragma once

#include <regex>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace engine {

/// The player's progress file in a data folder, as a path inside it: "Save/cloud" followed by the tag of the account
/// that the game last moved the save to, which its preferences keep; before any sign-in, "Save/cloud" alone.
inline std::string ProgressFileOf(const std::string& dataFolder) {
    const std::string preferences = Paths::Combine(dataFolder, "preferences.json");
    const std::regex lastTag(R"re("CloudSaveLastUsedTarvoTag"\s*:\s*"([0-9A-Za-z]*)")re");
    std::smatch found;
    const std::string text = Files::Exists(preferences) ? Files::ReadText(preferences) : "";
    return "Save/cloud" + (std::regex_search(text, found, lastTag) ? found[1].str() : "");
}

}  // namespace engine
