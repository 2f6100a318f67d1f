/*
 * Keeps the table of asset bundle versions and works out which bundles the player's characters and
 * the active event need. On first use it reads a shipped and a downloadable manifest from the
 * resources, then either merges them into a new table or loads the table saved by an earlier run.
 * The table is written to a file in the user data folder. When online settings arrive, they can
 * raise versions in the table, which is saved again before an event tells listeners. Needed
 * bundles are always given at their shipped version, whatever the table says.
 */
#include "presentation/bundles/AssetBundleVersionControl.h"

#include <limits>

#include "data/catalogues/CharacterId.h"
#include "data/settings/OnlineSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "foundation/application/PlatformManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/events/names/CharacterNameEventManager.h"
#include "net/device/DeviceUtility.h"
#include "presentation/bundles/AssetBundleManager.h"
#include "presentation/bundles/Factories.h"
#include "save/facades/UserSave.h"
#include "save/ownership/CharacterManager.h"
#include "save/store/SaveManager.h"
#include "storage/logging/QuexDebug.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"

namespace zemlin {

const int AssetBundleVersionControl::DEFAULT_BUNDLES_VERSION = 1;

namespace {

// Null until the first call of Instance(); constinit fixes that before any other static
// initialiser can run.
constinit Shared<AssetBundleVersionControl> instance;

void LogError(std::string_view text) {
    QuexDebug::LogError(std::string(AssetBundleVersionControl::DEBUG_TAG).append(text));
}

/// The manifests' folder for this platform, or none where the game keeps no manifests.
std::optional<std::string> ManifestFolder() {
    // The editors and Windows read the same manifests as Android.
    switch (PlatformManager::Get()) {
        case PlatformKind::Android:
        case PlatformKind::MacEditor:
        case PlatformKind::WindowsEditor:
        case PlatformKind::Windows:
            return AssetBundleVersionControl::MANIFESTS_ANDROID_FOLDER;
        case PlatformKind::iOS:
            return AssetBundleVersionControl::MANIFESTS_IOS_FOLDER;
        default:
            return std::nullopt;
    }
}

// Throws for a number outside the int range, for example 2147483648, where a plain cast would
// quietly store a different version. ReadAssetBundleManifest catches it, so one such entry makes
// the whole manifest count as unread.
int ToVersion(const Value& value) {
    const std::int64_t number = value.AsInt64();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw OverflowError("The version " + std::to_string(number) + " does not fit in 32 bits.");
    }
    return static_cast<int>(number);
}

// Gives -1 both for a manifest that was not read and for a name it doesn't list, so callers test
// for >= 0.
int Find(const std::optional<AssetBundleVersionControl::VersionMap>& map, const std::string& name) {
    if (!map) {
        return -1;
    }
    const auto found = map->find(name);
    return found == map->end() ? -1 : found->second;
}

}  // namespace

AssetBundleVersionControl& AssetBundleVersionControl::Instance() {
    if (!instance) {
        // The pointer is set before Initialize runs, so a call of Instance() from inside it gets
        // this same object and doesn't start a second one.
        instance = MakeShared<AssetBundleVersionControl>();
        instance->Initialize();
    }
    return *instance;
}

void AssetBundleVersionControl::Initialize() {
    if (_initialized) {
        return;
    }
    _versionInfoFilePath = GetVersionInfoFilePath();
    // The folder must exist before either branch below saves the version file into it.
    const std::string folder = Paths::Parent(_versionInfoFilePath);
    if (!Files::FolderExists(folder)) {
        Files::CreateFolder(folder);
    }
    _shippedBundlesData = ReadAssetBundleManifest(SHIPPED_BUNDLE_DATA_FILENAME);
    _downloadableBundlesData = ReadAssetBundleManifest(DOWNLOADABLE_BUNDLE_DATA_FILENAME);

    const std::string lastSeen = UserSave::lastSeenBundleVersion();
    // A new or changed app version rebuilds the table from the manifests, which drops any versions
    // that online settings had raised in the saved file. Otherwise the saved file is loaded and
    // those raised versions are kept.
    if (HasAppBeenUpdated(lastSeen) || IsFreshInstall(lastSeen)) {
        UserSave::SetLatestAvailableAssetBundlesVersion(Info::OnlineSettings::instance().GetValue(
            ONLINE_SETTINGS_BUNDLES_VERSION_KEY, static_cast<std::int32_t>(DEFAULT_BUNDLES_VERSION)));
        SaveManager::Save();
        // Only a manifest that could not be read stops here, before the saved version file is
        // deleted. An empty one passes, as on a platform without a manifest folder.
        if (!_shippedBundlesData || !_downloadableBundlesData) {
            LogError("Unable to read manifests. Aborting initialization.");
            return;
        }
        CreateAvailableBundlesVersionInfo();
    } else {
        LoadAvailableBundlesData();
    }
    InitializeNeededBundles();
    // Registered last, once the table is filled, because the handler compares its updates with
    // that table and then saves it.
    Info::OnlineSettings::instance().AddOnFinishedDownloadingOnlineSettingsHandler(
        {this, &AssetBundleVersionControl::OnOnlineSettingsDownloaded});
    _initialized = true;
}

// None means that the text could not be loaded or parsed. An empty map means that there is nothing
// to list: the platform has no manifest folder, or the JSON is null. Initialize treats the two
// differently.
std::optional<AssetBundleVersionControl::VersionMap> AssetBundleVersionControl::ReadAssetBundleManifest(
    const std::string& fileName) const {
    const std::optional<std::string> folder = ManifestFolder();
    if (!folder) {
        LogError("No manifest folder found for platform: " + ToText(PlatformManager::Get()));
        return VersionMap();
    }
    const std::string path = std::string(ASSET_BUNDLE_MANIFESTS_RESOURCES_PATH) + *folder + "/" + fileName;
    try {
        const Ref<TextAsset> text = Resources::Load<TextAsset>(path);
        if (!text) {
            LogError("Attempt to load " + path + " from resources failed.");
            LogError("Unable to read " + path);
            return std::nullopt;
        }
        const Value members = FromJson<Value>(TarvoSerializer(), text->Text());
        if (members.IsNull()) {
            LogError("Deserialized JSon is null. Returning empty manifest.");
            return VersionMap();
        }
        VersionMap manifest;
        for (const auto& [name, version] : members.AsMap()) {
            manifest[name] = ToVersion(version);
        }
        return manifest;
    } catch (const std::exception& error) {
        LogError("Exception caught attempting to load " + path + ":" + error.what());
        LogError("Unable to read " + path);
        return std::nullopt;
    }
}

void AssetBundleVersionControl::CreateAvailableBundlesVersionInfo() {
    if (Files::Exists(_versionInfoFilePath)) {
        Files::Delete(_versionInfoFilePath);
    }
    // Starts from the shipped versions and adds the downloadable ones. A name in both gets the
    // higher version: shipped 3 and downloadable 5 give 5, and so do shipped 5 and downloadable 3.
    _availableBundlesData = _shippedBundlesData.value_or(VersionMap());
    for (const auto& [name, version] : _downloadableBundlesData.value_or(VersionMap())) {
        auto present = _availableBundlesData.find(name);
        if (present == _availableBundlesData.end()) {
            _availableBundlesData[name] = version;
            continue;
        }
        LogError("Repeated key " + name);
        present.value() = std::max(present->second, version);
    }
    SaveAvailableBundlesData();
}

void AssetBundleVersionControl::LoadAvailableBundlesData() {
    if (!Files::Exists(_versionInfoFilePath)) {
        CreateAvailableBundlesVersionInfo();
        return;
    }
    try {
        _availableBundlesData = AssetBundleManager::ParseAssetBundleVersionData(Files::ReadText(_versionInfoFilePath));
    } catch (const std::exception& error) {
        // The manifests still tell what the game carries, so an unreadable file is made again from them.
        LogError("Could not read " + _versionInfoFilePath + ": " + error.what());
        CreateAvailableBundlesVersionInfo();
    }
}

// A failed write is only logged. The table in memory stays as it is, and the next save writes it
// whole.
void AssetBundleVersionControl::SaveAvailableBundlesData() const {
    try {
        Files::WriteAtomically(_versionInfoFilePath,
                               AsBytes(AssetBundleManager::SerializeAssetBundleVersionData(&_availableBundlesData)));
    } catch (const std::exception& error) {
        LogError("Could not write " + _versionInfoFilePath + ": " + error.what());
    }
}

// Looks in the merged table, so the result can be higher than the shipped version; -1 if the name
// is unknown.
int AssetBundleVersionControl::GetLatestVersionForBundle(const std::string& name) const {
    const auto found = _availableBundlesData.find(name);
    return found == _availableBundlesData.end() ? -1 : found->second;
}

int AssetBundleVersionControl::GetAvailableShippedVersionForBundle(const std::string& name) const {
    return Find(_shippedBundlesData, name);
}

bool AssetBundleVersionControl::IsBundleVersionShipped(const std::string& name, int version) const {
    const int shipped = GetAvailableShippedVersionForBundle(name);
    // Without the first test, an unlisted bundle, whose shipped version reads as -1, would match a
    // caller that passes -1.
    return shipped >= 0 && shipped == version;
}

// Works the set out afresh on each call, since characters and events change. The reference is to
// the member that the next call clears, so copy it to keep it longer.
const AssetBundleVersionControl::VersionMap& AssetBundleVersionControl::GetNeededBundles() {
    InitializeNeededBundles();
    return _neededBundles;
}

void AssetBundleVersionControl::InitializeNeededBundles() {
    _neededBundles.clear();
    for (const auto& [character, model] : CharacterManager::GetAvailableCharacters(false)) {
        AddNeededBundles(character);
    }
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    if (!event) {
        return;
    }
    switch (event->GetEventType()) {
        case ZTEventType::ExpiredLimitedCharacter:
        case ZTEventType::CharacterDay:
            // An event without a character value adds nothing.
            if (const std::optional<CharacterId> character = event->GetEventValue<CharacterId>()) {
                AddNeededBundles(*character);
            }
            break;
        case ZTEventType::CharacterName:
            if (const auto nameEvent =
                    ZTEventsManagerController::instance().GetTypeOfActiveEventManager<CharacterNameEventManager>()) {
                if (const std::vector<CharacterId>* characters = nameEvent->GetCharacterList()) {
                    for (const CharacterId character : *characters) {
                        AddNeededBundles(character);
                    }
                }
            }
            break;
        default:
            break;
    }
}

void AssetBundleVersionControl::AddNeededBundles(CharacterId character) {
    // Without its template, which the resources carry, no character is known to need a bundle.
    const Ref<Factories> factories = Factories::Instance();
    if (!factories) {
        return;
    }
    for (const std::string& name : factories->GetReferencedAssetBundleNames(character)) {
        const int shipped = GetAvailableShippedVersionForBundle(name);
        // A bundle missing from the shipped manifest is left out, even if the downloadable one
        // lists it. The version recorded is the shipped one: with 2 shipped and 4 in the table, 2
        // is needed. Characters may share a bundle, which is then entered once.
        if (shipped >= 0 && !_neededBundles.contains(name)) {
            _neededBundles[name] = shipped;
        }
    }
}

// One number for the bundles as a whole, kept in the user's save and separate from the versions in
// the table.
int AssetBundleVersionControl::GetCurrentlyAvailableBundleVersion() {
    return UserSave::latestAvailableAssetBundlesVersion();
}

bool AssetBundleVersionControl::HasAppBeenUpdated(const std::string& lastSeenVersion) {
    // Any difference counts, so going back to an older app version also rebuilds the table.
    return lastSeenVersion != DeviceUtility::GetBundleVersion();
}

bool AssetBundleVersionControl::IsFreshInstall(const std::string& lastSeenVersion) {
    return lastSeenVersion.empty();
}

std::string AssetBundleVersionControl::GetVersionInfoFilePath() {
    return Paths::Combine(Paths::Combine(DeviceUtility::GetUserDataPath(), VERSION_INFO_SAVE_PATH),
                          VERSION_INFO_FILE_NAME);
}

// Empty text gives none, while text without a single usable entry gives an empty map; the caller
// stops on both. If a name comes twice, the later entry wins.
std::optional<AssetBundleVersionControl::VersionMap> AssetBundleVersionControl::ParseUpdatedBundles(
    std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    VersionMap updated;
    for (const std::string& entry : Text::Split(text, UPDATED_BUNDLE_SEPARATOR)) {
        const std::vector<std::string> parts = Text::Split(entry, UPDATED_BUNDLE_VALUE_SEPARATOR);
        // An entry must split into exactly two parts, the second a number. Any other is logged and
        // skipped, and the rest are still read.
        const std::optional<int> version = parts.size() == 2 ? TryParseNumber<int>(parts[1]) : std::nullopt;
        if (!version) {
            LogError("Updated bundle data formatting is wrong. Aborting bundle data update.");
            continue;
        }
        updated[parts[0]] = *version;
    }
    return updated;
}

void AssetBundleVersionControl::OnOnlineSettingsDownloaded() {
    const auto& settings = Info::OnlineSettings::instance();
    // Without this key the handler ends here, so the list of updated bundles is not looked at
    // either.
    if (!settings.HasValue(ONLINE_SETTINGS_BUNDLES_VERSION_KEY)) {
        return;
    }
    const int stored = UserSave::latestAvailableAssetBundlesVersion();
    const int announced = settings.GetValue(ONLINE_SETTINGS_BUNDLES_VERSION_KEY, static_cast<std::int32_t>(stored));
    // The stored number only rises: with 4 stored, an announced 3 changes nothing.
    if (announced > stored) {
        UserSave::SetLatestAvailableAssetBundlesVersion(announced);
    }
    std::string text;
    if (!settings.TryGetValue(ONLINE_SETTINGS_UPDATED_ASSET_BUNDLES, text)) {
        return;
    }
    const std::optional<VersionMap> updated = ParseUpdatedBundles(text);
    if (!updated || updated->empty()) {
        return;
    }
    for (const auto& [name, version] : *updated) {
        auto available = _availableBundlesData.find(name);
        // Updates only raise bundles that the table already knows. With 2 in the table, 3 is taken
        // and 1 is ignored; an unknown name is not added.
        if (available != _availableBundlesData.end() && available->second < version) {
            available.value() = version;
        }
    }
    // Runs for any list with a usable entry, even if no version rose. Saving comes first, so
    // listeners are told after the table has been changed and the write attempted.
    SaveAvailableBundlesData();
    OnDownloadableAssetBundlesUpdated.Raise();
}

}  // namespace zemlin
