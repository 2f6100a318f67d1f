#pragma once

#include <array>
#include <string_view>

#include "data/globals/Globals.h"
#include "data/settings/LocalizedOnlineSettings.h"
#include "data/settings/OnlineSettingsData.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "net/backend/ServiceAddresses.h"

namespace zemlin {

/// The newer kind of downloaded settings: one typed record from the backend's settings service, cached in the file
/// "settings", and a view of its texts in the player's language that follows the record and the language.
///
/// Start-up calls `Initialize` once the language is set, and `DownloadNow` with every refresh of the older settings.
/// A reader that comes first starts it all itself, with a warning. Readers always get a record: the downloaded one,
/// the cached one, or the defaults. Main thread only.
class OnlineSettingsManager {
public:
    static constexpr std::string_view DEBUG_LOGS_TAG = "[OnlineSettingsManager]: ";
    static constexpr ConfigValue BASE_URL = ServiceAddresses::SETTINGS;
    static constexpr std::string_view FILENAME = "settings";
    /// Builds that send the server a time to pretend it is, in debug builds only.
    static constexpr std::array TEST_TIME_BUILDS_SUPPORTED = {Globals::BuildPurpose::DEV, Globals::BuildPurpose::QA,
                                                              Globals::BuildPurpose::REGRESSION};

    /// Creates the one client and starts the first download. A second call only warns.
    static void Initialize();
    /// Does nothing before `Initialize`, or while a download runs.
    static void DownloadNow();

    static Shared<const OnlineSettingsData> data();
    /// In the language that is current now. A view that a caller keeps stays in the language it was made in.
    static Shared<const Info::Localization::LocalizedOnlineSettings> localizedData();

    /// After each new record, once the view of it is ready. Not for a reply that equals the last one.
    static inline constinit Event<> onNewSettingsDownloaded;
};

}  // namespace zemlin
