#pragma once

namespace zemlin {

/// The newer, typed kind of downloaded settings.
class OnlineSettingsManager {
public:
    // TODO(data): load the cached settings and their texts
    /// Only the first call counts. Start-up makes it once the language is set.
    static void Initialize() {}
    // TODO(data): download the typed settings
    /// Does nothing before `Initialize`, or while a download runs.
    static void DownloadNow() {}
};

}  // namespace zemlin
