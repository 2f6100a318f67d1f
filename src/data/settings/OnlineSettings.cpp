/*
 * Fetches a text of keyed values from the server, verifies it, swaps it in for the values held and
 * writes it to a file that `Initialize` reads back. `DownloadNow` starts the `Download` routine,
 * which hands a reply to `Examine`, and that passes a verified one to `Install`. Readers go
 * through `Find` on the same map, so a refused or failed download leaves them with the values they
 * had. The result event and the finished handlers come after the swap, so listeners already read
 * the new values.
 */
#include "data/settings/OnlineSettings.h"

#include "data/globals/Globals.h"
#include "engine/platform/Console.h"
#include "engine/platform/web/WebTransfer.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "foundation/frames/NewComponent.h"
#include "foundation/text/StringUtility.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "net/backend/ResponseLimits.h"
#include "net/device/DeviceUtility.h"
#include "storage/files/FileUtil.h"
#include "storage/integrity/Checksum.h"
#include "storage/logging/QuexDebug.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/ByteReader.h"
#include "storage/streams/ByteWriter.h"

namespace zemlin::Info {

namespace {

constexpr std::string_view DOWNLOAD_FAILED = "OnlineSettings download failed: {0}";

constinit FirstUse<OnlineSettings> theInstance;

/// Holds a flag up until its routine ends in any way, so that a handler that throws can't block all later downloads.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

// A missing key gives the default silently, since the server may simply not send it. Text that is
// there but doesn't parse is logged first, then gives the default too. Flags need a branch of
// their own because they aren't read as numbers.
template <class T>
T ParsedOrDefault(std::string_view key, const std::string* text, T defaultValue) {
    if (!text) {
        return defaultValue;
    }
    std::optional<T> value;
    if constexpr (std::same_as<T, bool>) {
        value = TryParseBool(*text);
    } else {
        value = TryParseNumber<T>(*text);
    }
    if (!value) {
        QuexDebug::LogErrorFormat("OnlineSettings.GetValue() {0} returns the defaultValue because send string was {1}",
                                  key, *text);
    }
    return value.value_or(defaultValue);
}

// The text before the first line break: "ab12\n[x] 1" gives "ab12". A reply that starts with a
// break, or has none at all, has no checksum line.
std::optional<std::string> ChecksumLine(std::string_view reply) {
    const std::size_t end = reply.find_first_of(OnlineSettings::LINEBREAK_CHARS);
    if (end == 0 || end == reply.npos) {
        return std::nullopt;
    }
    return std::string(reply.substr(0, end));
}

std::string DownloadAddress() {
    const ConfigValue& server =
        Globals::DEBUG_OVERRIDE_ONLINE_SETTINGS_URL ? Globals::OVERRIDEN_ONLINE_SETTINGS_BASE_URL : Globals::BASE_URL;
    // Sent as hours with two decimals, because some zones are off by part of an hour: five and a
    // half hours goes out as "5.50".
    const double zoneHours = TimeUtility::GetCurrentTimeZoneUTCOffset(CDateTime::Now()).InHours();
    // Every value is escaped: a "&", "#" or space in what the phone reports would otherwise add or cut parameters.
    std::string url = Format("{0}{1}?platform={2}&locale={3}&timezone={4}", server.Get(), OnlineSettings::URL,
                             EscapeUrl(OnlineSettings::PLATFORM), EscapeUrl(DeviceUtility::GetLocale()),
                             EscapeUrl(FormatNumber(zoneHours, "F2")));
    // An unknown version is left out altogether, not sent as an empty parameter.
    if (const std::string version = DeviceUtility::GetBundleVersion(); !version.empty()) {
        url += "&version=" + EscapeUrl(version);
    }
    if (Globals::DEBUG_USE_ONLINESETTINGS_SET && !Globals::ONLINESETTINGS_SET.empty()) {
        url += "&set=" + EscapeUrl(Globals::ONLINESETTINGS_SET);
    }
    if (Globals::DEBUG_USE_ONLINESETTINGS_TESTTIME) {
        url += "&testtime=" + EscapeUrl(CDateTime::UtcNow().ToString("s"));
    }
    return url;
}

}  // namespace

OnlineSettings& OnlineSettings::instance() {
    return *theInstance;
}

bool OnlineSettings::isInstanced() {
    return theInstance.Exists();
}

// Recomputes the checksum as the SHA-1 of the trimmed properties followed by the salt, and
// compares it with the first line as hex digits in either case. A reply without a checksum line is
// refused. With the fake settings on, everything passes.
bool OnlineSettings::ValidateChecksum(std::string_view reply) {
    if (Globals::DEBUG_USE_FAKE_ONLINE_SETTINGS) {
        return true;
    }
    const std::optional<std::string> checksum = ChecksumLine(reply);
    if (!checksum) {
        return false;
    }
    // What follows the checksum still begins with its line break. Trimming takes that off, and
    // blank space at the end too, so neither counts towards the sum.
    const std::string salted = Text::Trim(reply.substr(checksum->size())) + Globals::SERVER_SALT.Get();
    return Text::EqualsIgnoringCase(*checksum, StringUtility::ToHexString(Checksum::ComputeSHA1(salted)));
}

std::string OnlineSettings::GetSaveDataPath() {
    return DeviceUtility::GetUserDataPath() + "/onlinesettings";
}

// Title case alone would turn "ios" into "Ios", hence the special case; "android" becomes
// "Android".
std::string OnlineSettings::GetCurrentPlatformPretty() {
    return PLATFORM == "ios" ? "iOS" : Text::ToTitle(PLATFORM);
}

bool OnlineSettings::GetValue(std::string_view key, bool defaultValue) const {
    return ParsedOrDefault(key, Find(key), defaultValue);
}

std::int32_t OnlineSettings::GetValue(std::string_view key, std::int32_t defaultValue) const {
    return ParsedOrDefault(key, Find(key), defaultValue);
}

std::uint32_t OnlineSettings::GetValue(std::string_view key, std::uint32_t defaultValue) const {
    return ParsedOrDefault(key, Find(key), defaultValue);
}

float OnlineSettings::GetValue(std::string_view key, float defaultValue) const {
    return ParsedOrDefault(key, Find(key), defaultValue);
}

double OnlineSettings::GetValue(std::string_view key, double defaultValue) const {
    return ParsedOrDefault(key, Find(key), defaultValue);
}

// Text needs no parsing, so nothing is logged here. A key that is present with an empty value
// gives that empty value, not the default.
std::string OnlineSettings::GetValue(std::string_view key, std::string_view defaultValue) const {
    const std::string* text = Find(key);
    return text ? *text : std::string(defaultValue);
}

// Leaves `valueString` as it was when the key is missing, so a caller can put its own default
// there beforehand.
bool OnlineSettings::TryGetValue(std::string_view key, std::string& valueString) const {
    const std::string* text = Find(key);
    if (text) {
        valueString = *text;
    }
    return text != nullptr;
}

void OnlineSettings::DownloadNow() {
    if (_isDownloading) {
        return;
    }
    // `Download` destroys its object as its last step. One that ended early, by an exception from
    // a handler, leaves the object behind, and it is cleared here before a new one is made.
    Destroy(_downloadSceneObject);
    _downloadSceneObject = Scene::Create("OnlineSettingsDownloader");
    // The busy flag goes up inside `Download`, not here.
    _downloadSceneObject->Add<NewComponent>()->StartRoutine(Download());
}

void OnlineSettings::AddOnFinishedDownloadingOnlineSettingsHandler(const Callback<>& handler) {
    _onFinishedDownloadingOnlineSettingsHandler.Add(handler);
}

void OnlineSettings::RemoveOnFinishedDownloadingOnlineSettingsHandler(const Callback<>& handler) {
    _onFinishedDownloadingOnlineSettingsHandler.Remove(handler);
}

void OnlineSettings::Initialize() {
    try {
        // Must use the same path and secret as `SaveToFile`, and read the parts in the order they
        // were written there: version first, then the dictionary.
        BufferStream stream(FileUtil::Load(GetSaveDataPath(), FILE_SECRET.Get()));
        ByteReader reader(stream);
        reader.Read<std::int32_t>();  // There has only been one format version.
        // Assigned only once the whole dictionary has been read, so a damaged file can't leave
        // half of its values behind.
        _settings = FileUtil::ReadStringStringDictionary(reader);
    } catch (const std::exception&) {
        // As on a first start: every reader gets its default until a download succeeds.
    }
}

void OnlineSettings::SaveToFile() const {
    try {
        BufferStream stream;
        ByteWriter writer(stream);
        writer.Write(FILEFORMAT_VERSION);
        FileUtil::WriteStringStringDictionary(writer, _settings);
        FileUtil::Save(GetSaveDataPath(), stream.Contents(), FILE_SECRET.Get());
    } catch (const std::exception& error) {
        QuexDebug::LogError("Failed to save OnlineSettings to file: " + DescribeError(error));
    }
}

// The pointer leads into `_settings`, so it must not be kept across an `Install`, which replaces
// the map.
const std::string* OnlineSettings::Find(std::string_view key) const {
    const auto found = _settings.find(std::string(key));
    return found == _settings.end() ? nullptr : &found->second;
}

Routine OnlineSettings::Download() {
    const RaisedFlag downloading(_isDownloading);
    if (Globals::DEBUG_USE_FAKE_ONLINE_SETTINGS) {
        Install(Globals::fakeOnlineSettings);
        onOnlineSettingsDownloadResult.Raise(true);
    } else {
        const WebTransfer transfer({.url = DownloadAddress(), .replyLimit = ResponseLimits::SETTINGS});
        // Even an instant answer takes a frame: callers may subscribe after they have asked for the download.
        do {
            co_await NextFrame();
        } while (!transfer.IsDone());

        // The reply belongs to `transfer`, which lives in this routine until it ends.
        const WebReply& reply = transfer.Reply();
        if (reply.Succeeded()) {
            Examine(reply.Text());
        } else if (Globals::DEBUG) {
            QuexDebug::LogWarningFormat(DOWNLOAD_FAILED, reply.Arrived() ? reply.statusLine : reply.error);
        }
        onOnlineSettingsDownloadResult.Raise(reply.Succeeded());
    }
    _onFinishedDownloadingOnlineSettingsHandler.Raise();
    // Comes last because this object carries the very routine that is running.
    Destroy(_downloadSceneObject);
}

void OnlineSettings::Examine(std::string_view reply) {
    if (Text::Contains(reply, "<html")) {  // A captive portal, or a proxy's error page.
        QuexDebug::LogErrorFormat(DOWNLOAD_FAILED, reply);
        return;
    }
    // Kept before the check, so that support tools can see the line of a refused reply. A web page
    // returned above and left the earlier line in place.
    _checksumToShow = ChecksumLine(reply);
    if (ValidateChecksum(reply)) {
        Install(reply);
    } else {
        QuexDebug::LogError("OnlineSettings checksum verification failed");
    }
}

// Replaces the whole map instead of merging: a key that the new reply leaves out is gone, and its
// readers fall back to their defaults. `Examine` passes the reply whole, with the checksum line
// still on top.
void OnlineSettings::Install(std::string_view properties) {
    _settings = StringUtility::ParseProperties(properties);
    SaveToFile();
}

}  // namespace zemlin::Info
