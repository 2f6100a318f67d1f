// The settings that the game server's script hands out, and what the game has made of them.

#include "data/settings/OnlineSettings.h"

#include <fmt/core.h>

#include "drive/Vocabulary.h"
#include "standin/backend/BackendStandIn.h"

namespace zemlin::drive {
namespace {

void AddSetting(const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
        throw FormatError(fmt::format("'{}' is not KEY=VALUE.", assignment));
    }
    BackendStandIn::SetSetting(assignment.substr(0, equals), assignment.substr(equals + 1));
}

/// The text that the game holds for the key, or "none".
Reading ReadSetting(const std::string& key) {
    std::string value;
    return Reading(Info::OnlineSettings::instance().TryGetValue(key, value) ? value : "none");
}

const Teach SETTING(SetUpOption{"--setting", "KEY=VALUE", "A line of the settings that the backend stand-in serves",
                                &AddSetting});
const Teach SETTINGS(ProbeFamily{"setting.", &ReadSetting});
const Teach DOWNLOAD(Deed{"download-settings",
                          [](const std::string&) { Info::OnlineSettings::instance().DownloadNow(); }});

}  // namespace
}  // namespace zemlin::drive
