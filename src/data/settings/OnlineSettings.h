#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Configuration.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Routine;
class SceneObject;
}  // namespace engine

namespace zemlin::Info {

/// The older of the two kinds of downloaded settings: texts by key, each read with the default that applies when the
/// server sends none. A reply is a checksum line followed by "[key] value" properties. The last one that verified is
/// kept in a file, so its values hold from the first frame of the next start. Main thread only.
class OnlineSettings : public Object {
public:
    using Values = OrderedMap<std::string, std::string>;

    /// How the server switches a time-limited item off.
    static constexpr std::string_view DISABLED_SETTING = "disabled";
    static constexpr std::string_view PLATFORM = "android";
    static constexpr std::string_view URL = "/newonlinesettings.php";
    static constexpr std::string_view LINEBREAK_CHARS = "\n\r";
    static constexpr ConfigValue FILE_SECRET{"settings.fileSecret", "p8d2w6n0c4z7h1m5t9b3x6j2r8f4q"};
    static constexpr std::int32_t FILEFORMAT_VERSION = 1;

    static OnlineSettings& instance();
    static bool isInstanced();

    static bool ValidateChecksum(std::string_view reply);
    static std::string GetSaveDataPath();
    static std::string GetCurrentPlatform() { return std::string(PLATFORM); }
    static std::string GetCurrentPlatformPretty();

    // A value that is not of the default's type is logged, and gives the default.
    bool GetValue(std::string_view key, bool defaultValue) const;
    std::int32_t GetValue(std::string_view key, std::int32_t defaultValue) const;
    std::uint32_t GetValue(std::string_view key, std::uint32_t defaultValue) const;
    float GetValue(std::string_view key, float defaultValue) const;
    double GetValue(std::string_view key, double defaultValue) const;
    std::string GetValue(std::string_view key, std::string_view defaultValue) const;
    /// Without this, a literal would be taken for a flag.
    std::string GetValue(std::string_view key, const char* defaultValue) const {
        return GetValue(key, std::string_view(defaultValue));
    }

    bool TryGetValue(std::string_view key, std::string& valueString) const;
    bool HasValue(std::string_view key) const { return Find(key) != nullptr; }
    const Values& rawSettings() const { return _settings; }

    bool isDownloading() const { return _isDownloading; }
    /// Does nothing while a download runs, which includes the calls of its handlers.
    void DownloadNow();

    /// Called at the end of every download, whatever came of it.
    void AddOnFinishedDownloadingOnlineSettingsHandler(const Callback<>& handler);
    void RemoveOnFinishedDownloadingOnlineSettingsHandler(const Callback<>& handler);

    /// The first line of the last reply, even of one that was refused. For support tools.
    const std::optional<std::string>& GetChecksumToShow() const { return _checksumToShow; }

    /// Whether the transfer worked: true also when its reply was then refused. Raised before the finished handlers.
    Event<bool> onOnlineSettingsDownloadResult;

private:
    friend class engine::FirstUse<OnlineSettings>;

    OnlineSettings() = default;

    void Initialize();
    void SaveToFile() const;
    const std::string* Find(std::string_view key) const;

    Routine Download();
    void Examine(std::string_view reply);
    void Install(std::string_view properties);

    Values _settings;
    bool _isDownloading = false;
    Ref<SceneObject> _downloadSceneObject;
    Event<> _onFinishedDownloadingOnlineSettingsHandler;
    std::optional<std::string> _checksumToShow;
};

}  // namespace zemlin::Info
