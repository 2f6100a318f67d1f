#pragma once

// The support page, "SecretPopup": four tabs of label and value rows about the installation, the services, the
// player's progress and the device, which support staff ask a player to copy and paste. The rows are defined in
// SecretPopupContent.cpp; their values are read again each time a tab shows or the page is copied.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "debug/support/SecretCells.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Routine.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
}

namespace zemlin {

class Layout;
struct AdCacheSlotInfo;

namespace TScrollView {
class ScrollView;
}

class SecretPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<SecretPopup>& type);

    ENGINE_NESTED_ENUM(TabNumber, Tab1 = 0, Tab2 = 1, Tab3 = 2, Tab4 = 3);
    ENGINE_NESTED_ENUM(FileLogType, Data = 0, Cache = 1);

    /// One row: a label and the function that reads its value, and for a double row a second pair.
    struct PageContent {
        std::string key;
        std::function<std::string()> value;
        SecretCellType infoType = SecretCellType::Info;
        std::string key2;
        std::function<std::string()> value2;
    };

    static constexpr char ONLINESETTINGS_ANALYTICS_SAMPLE_SIZE_KEY[] = "tarvo_analytics_sample";
    static constexpr float DEFAULT_ANALYTICS_SAMPLE_SIZE = 0;

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void Hide() override;

    void DisplayList1() { DisplayList(TabNumber::Tab1); }
    void DisplayList2() { DisplayList(TabNumber::Tab2); }
    void DisplayList3() { DisplayList(TabNumber::Tab3); }
    void DisplayList4() { DisplayList(TabNumber::Tab4); }

    /// Every row of the four tabs, one "label: value" a line.
    void CopyToClipboard();
    /// One line for each file that the game keeps, and their total size.
    void CopyAppFileInformationToClipboard();

    void PopulateContentDictionary();
    void LoadAdvertisingInfoAsync();
    void SetAdvertisingInfo(const std::string& identifier);

    /// The rows of each tab, as last built.
    const std::map<TabNumber, std::vector<PageContent>>& contentDict() const { return _contentDict; }
    /// The cells of the tab on screen.
    const std::vector<SecretCell>& contentList() const { return *_contentList; }
    TabNumber lastTabOpen() const { return _lastTabOpen; }
    const std::string& infoToBeCopied() const { return _infoToBeCopiedToClipboard; }
    const std::string& fileInfo() const { return fileInfoStringBuilder; }

    /// Whole megabytes of a million bytes, with two decimals.
    static std::string BytesToMegabytes(double length);
    /// A provider tier in a few letters: "abcd_123_(saved)" is "(ab12)".
    static std::string TruncateProviderTier(const std::string& tier);
    /// "GMT+02:00", "GMT-05:00" or "GMT00:00" for an offset from UTC.
    static std::string FormatTimezone(double offsetHours);
    /// The bytes of a game-service id as decimal numbers, each followed by a space.
    static std::string IdAsBytes(const std::string& id);

private:
    class SecretListAdapter;

    void DisplayList(TabNumber tab);
    void SetListContent(TabNumber tab);
    void ResetList();
    void InsertInfo(const std::string& info, const std::string& value);
    void InsertDoubleInfo(const std::string& info, const std::string& value, const std::string& info2,
                          const std::string& value2);
    void SetEndOfList();
    void SaveIndex();
    void ScrollToLastIndex(int index);
    int& LastIndexOf(TabNumber tab);
    Routine ShowTextCopied();
    void AppendSection(const std::string& sectionName, const std::string& path, FileLogType type);
    void WalkDirectoryTree(const std::string& folder, FileLogType type);

    void CacheStateChangedForLocation(const std::string& waterfallId);
    void CacheStateChangedForLocation(const AdCacheSlotInfo& slot);
    void CacheStateChangedForLocation(const AdCacheSlotInfo& slot, bool wasAlreadyCached);
    void RedisplayAdSlots();
    void SubscribeToAdSystem(bool subscribe);

    // The rows of each tab.
    std::vector<PageContent> InstallationRows() const;
    std::vector<PageContent> ServiceRows() const;
    std::vector<PageContent> ProgressRows() const;
    std::vector<PageContent> DeviceRows() const;

    static std::string GetVersion();
    static std::string GetOnlineSettingsPlatform();
    static std::string GetDebugMode();
    static std::string GetOnlineSettings();
    static std::string GetPreviouslyInstalledVersion();
    static std::string GetFirstInstalledVersion();
    static std::string GetInitialInstallDate();
    static std::string GetTimezone();
    static std::string GetApplicationInstaller();
    static std::string GetOnlineSaveStatus();
    static std::string GetAdCacheSlotStatus(const AdCacheSlotInfo& slot);
    static std::string GetTarvoAnalyticsInfo();
    static std::string GetTarvoAnalyticsSample();
    static std::string GetAnalyticsSamplingKey();
    static std::string GetQuexAnalyticsEnabled();
    static std::string GetQuexAnalyticsSamplingThreshold();
    static std::string GetRestrictionActive();
    static std::string GetUserBirthday();
    static std::string GetTarvoLoggerID();
    static std::string GetABTestStatus();
    static std::string GetMigratedPlayerInfo();
    static std::string GetMigratedPlayerPrefsVersion();
    static std::string GetFacebookID();
    static std::string GetGameCenterID();
    std::string GetAdvertisingID() const { return _advertisingIdentifier; }
    static std::string GetTarvoTag();
    static std::string GetOldTarvoTags();
    static std::string GetAmountOfOwnedCharacters();
    static std::string GetAmountOfOwnedHoverboards();
    static std::string GetQuexAnalyticsHashedDeviceId();
    static std::string GetUsedDeviceMemory();
    static std::string GetApplicationMemoryUsage();
    static std::string GetApplicationMemoryLimit();
    static std::string GetUsedDiskSpace();
    static std::string GetTotalDiskSpace();
    static std::string GetUsedSDCardSpace();
    static std::string GetTotalSDCardSpace();
    static std::string GetScreenDPI();
    static std::string GetBatteryLevel();
    static std::string GetBatteryTemperature();

    Ref<Label> _popupTitle;
    Ref<SceneObject> _copyButton;
    Ref<Label> _copyButtonLabel;
    Ref<Layout> _copyButtonLayout;
    Ref<SceneObject> _copiedTextGO;
    Ref<Label> _copiedTextLabel;
    Ref<SceneObject> _secretCellPrefab;
    Ref<SceneObject> _secretCellSubtitlePrefab;
    Ref<SceneObject> _secretCellEndList;
    Ref<SceneObject> _secretCellInfoDouble;
    Shared<std::vector<SecretCell>> _contentList = MakeShared<std::vector<SecretCell>>();
    Shared<SecretListAdapter> _adapter;
    Ref<TScrollView::ScrollView> _scrollView;
    std::string _infoToBeCopiedToClipboard;
    int _lastTab1Index = 0;
    int _lastTab2Index = 0;
    int _lastTab3Index = 0;
    int _lastTab4Index = 0;
    TabNumber _lastTabOpen = TabNumber::Tab1;
    std::string _advertisingIdentifier = "N/A";
    std::map<TabNumber, std::vector<PageContent>> _contentDict;
    bool _listHasBeenDisplayedOnce = false;
    std::string fileInfoStringBuilder;
    std::int64_t _totalSize = 0;
};

}  // namespace zemlin
