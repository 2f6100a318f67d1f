/*
 * Holds one settings client and one localized view of its current record in a shared state object,
 * which the static methods forward to. `Start` makes the client, subscribes to its downloads and
 * to language changes, requests the first download and builds the view. From then on a new record
 * or a new language rebuilds the view, and a new record also raises the public event. The two
 * readers start everything if nothing has yet, while `DownloadNow` just returns in that case.
 */
#include "data/settings/OnlineSettingsManager.h"

#include <algorithm>

#include "data/texts/Strings.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/time/CDateTime.h"
#include "net/backend/OnlineSettings.h"
#include "net/device/DeviceUtility.h"
#include "storage/logging/QuexDebug.h"
#include "storage/mapper/TarvoSerializer.h"

namespace zemlin {

namespace {

using Info::Localization::LocalizedOnlineSettings;

struct ManagerState : Object {
    void Start();
    // Makes a new view and swaps the pointer, so a reader that still holds the old view sees no
    // change in it.
    void BuildLocalizedView() { _localizedOnlineSettings = MakeShared<LocalizedOnlineSettings>(Data()); }
    void OnNewSettingsDownloaded();
    /// Readers that come before `Initialize` start it.
    void InitializeLazily();
    Shared<const OnlineSettingsData> Data() const { return _onlineSettings->data(); }

    // Null until `Start` makes it. `Data` dereferences it without a check, so readers call
    // `InitializeLazily` first.
    Shared<Backend::OnlineSettings<OnlineSettingsData>> _onlineSettings;
    Shared<const LocalizedOnlineSettings> _localizedOnlineSettings;
    /// Set as soon as `Initialize` begins, so that a download that completes inside it can't start another client.
    bool _started = false;
    // Set at the very end of `Start`, so `DownloadNow` also does nothing while `Start` is still
    // running.
    bool _initialized = false;
    // Stays unset when the device gives no user data folder, and the client is then made without a
    // path.
    std::optional<std::string> _filePath;
};

constinit FirstUse<ManagerState> state;

void LogWarning(std::string_view message) {
    QuexDebug::LogError(std::string(OnlineSettingsManager::DEBUG_LOGS_TAG) + std::string(message));
}

void ManagerState::Start() {
    if (_started) {
        LogWarning(
            "You are trying to manually initialize Online Settings, however they are already initialized.\n"
            "If data is accessed previous to manual initialization, the class will be initialized lazily.");
        return;
    }
    _started = true;
    if (const std::string folder = DeviceUtility::GetUserDataPath(); !folder.empty()) {
        _filePath = folder + "/" + std::string(OnlineSettingsManager::FILENAME);
    }
    _onlineSettings = MakeShared<Backend::OnlineSettings<OnlineSettingsData>>(
        WebAddress::TryParse(OnlineSettingsManager::BASE_URL.Get()), _filePath, MakeShared<TarvoSerializer>());
    // Parameters go in before `Download`, so that the first request already carries the chosen
    // set.
    if (Globals::DEBUG_USE_ONLINESETTINGS_SET && !Globals::ONLINESETTINGS_SET.empty()) {
        _onlineSettings->parameters()[OnlineSettingsKey::SET] = std::string(Globals::ONLINESETTINGS_SET);
    }
    // Subscribed before the download begins, so a reply that completes inside `Download` isn't
    // missed.
    _onlineSettings->downloaded.Add(this, &ManagerState::OnNewSettingsDownloaded);
    _onlineSettings->Download();
    Strings::languageChanged.Add(this, &ManagerState::BuildLocalizedView);
    // Needed even though a download is under way: without it `localizedData` would return null
    // until a record arrives or the language changes.
    BuildLocalizedView();
    _initialized = true;
}

void ManagerState::OnNewSettingsDownloaded() {
    // Comes before the event, so that listeners who call `localizedData` get the view of the new
    // record.
    BuildLocalizedView();
    OnlineSettingsManager::onNewSettingsDownloaded.Raise();
}

void ManagerState::InitializeLazily() {
    if (!_started) {
        LogWarning(
            "OnlineSettings are not initialized but you are trying to access them. Initializing lazily.\n"
            "Please avoid this scenario by explicitly using the Initialize() method.");
        Start();
    }
}

}  // namespace

void OnlineSettingsManager::Initialize() {
    state->Start();
}

void OnlineSettingsManager::DownloadNow() {
    if (!state->_initialized || state->_onlineSettings->isDownloading()) {
        return;
    }
    // The time is written again at each call, so a later request doesn't repeat an old one. The
    // download in `Start` goes out without it.
    if (Globals::DEBUG &&
        std::ranges::find(TEST_TIME_BUILDS_SUPPORTED, Globals::BUILD_PURPOSE) != TEST_TIME_BUILDS_SUPPORTED.end()) {
        // Raw: the request escapes its parameters.
        state->_onlineSettings->parameters()[OnlineSettingsKey::TIME] = CDateTime::UtcNow().ToString("u");
    }
    state->_onlineSettings->Download();
}

Shared<const OnlineSettingsData> OnlineSettingsManager::data() {
    state->InitializeLazily();
    return state->Data();
}

Shared<const LocalizedOnlineSettings> OnlineSettingsManager::localizedData() {
    state->InitializeLazily();
    return state->_localizedOnlineSettings;
}

}  // namespace zemlin
