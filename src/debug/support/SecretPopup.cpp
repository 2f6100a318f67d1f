/*
 * Builds the support page: four tabs of text rows shown in one recycling scroll view. _contentDict
 * keeps each tab's rows as keys with functions that give the values; DisplayList turns one tab's
 * rows into cells in _contentList, which the adapter shares and lays into the cell templates. Init
 * makes the adapter and so has to run before Show. Show subscribes to the ad events that redraw
 * the second tab, and Hide unsubscribes and keeps the scroll position. Two copy actions put text
 * on the clipboard: the rows of all tabs, or a listing of the files in the game's folders.
 */
#include "debug/support/SecretPopup.h"

#include <algorithm>
#include <any>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

#include "ads/AdCacheSlots.h"
#include "ads/AdSystemManager.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/frames/RealTimeTracker.h"
#include "foundation/time/TimeUtility.h"
#include "net/device/DeviceUtility.h"
#include "storage/logging/QuexDebug.h"
#include "ui/helpers/SetSubscribed.h"
#include "ui/layout/Layout.h"
#include "ui/lists/AbstractListAdapter.h"
#include "ui/lists/Container.h"
#include "ui/lists/ScrollView.h"

namespace zemlin {

ENGINE_REGISTER(SecretPopup);

namespace {

constexpr float COPIED_NOTICE_SECONDS = 0.6f;  ///< Real time before the notice fades.
constexpr float COPIED_FADE_SECONDS = 0.7f;
constexpr float COPIED_LAST_PAUSE_SECONDS = 0.05f;
constexpr double BYTES_IN_A_KILOBYTE = 1000;  ///< The listing counts in thousands, as disk makers do.

// The order in which CopyToClipboard writes the tabs.
constexpr SecretPopup::TabNumber ALL_TABS[] = {SecretPopup::TabNumber::Tab1, SecretPopup::TabNumber::Tab2,
                                               SecretPopup::TabNumber::Tab3, SecretPopup::TabNumber::Tab4};

// The break goes before a line and not after it, so the text never ends in an extra one: "a" and
// then "b" give "a", a break, "b".
void AppendLine(std::string& text, const std::string& line) {
    if (!text.empty()) {
        text += '\n';
    }
    text += line;
}

/// "yyyy-MM-dd" of a file time; the birth time where the file system keeps one, else the last change.
std::string FileDate(const std::string& path, bool created) {
    struct statx facts{};
    // A file that cannot be read gives an empty date, which leaves its column in the listing
    // blank.
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &facts) != 0) {
        return {};
    }
    // The mask tells which facts the file system really filled in. Without a birth time, both date
    // columns of a file show its last change.
    const statx_timestamp stamp = created && (facts.stx_mask & STATX_BTIME) ? facts.stx_btime : facts.stx_mtime;
    return TimeUtility::FromUnixTime(stamp.tv_sec).ToLocal().ToString("yyyy-MM-dd");
}

}  // namespace

/// Fills the page's rows into the four cell templates.
class SecretPopup::SecretListAdapter : public TScrollView::AbstractListAdapter {
public:
    // These numbers equal the values of SecretCellType, and GetModelType relies on that when it
    // passes a cell's type straight through. Change the two together.
    static constexpr int SECRET_INFO_PREFAB = 0;
    static constexpr int SECRET_SUBTITLE_PREFAB = 1;
    static constexpr int SECRET_ENDLIST_PREFAB = 2;
    static constexpr int SECRET_INFO_DOUBLE_PREFAB = 3;

    // The list is shared with the popup, not copied: the popup refills the same vector and the
    // adapter reads the new rows from it.
    SecretListAdapter(Shared<std::vector<SecretCell>> cells, Ref<SceneObject> secretPrefab,
                      Ref<SceneObject> secretInfoDoublePrefab, Ref<SceneObject> secretSubtitlePrefab,
                      Ref<SceneObject> secretEndList)
        : _cells(std::move(cells)),
          _secretPrefab(std::move(secretPrefab)),
          _secretSubtitlePrefab(std::move(secretSubtitlePrefab)),
          _secretEndList(std::move(secretEndList)),
          _secretInfoDoublePrefab(std::move(secretInfoDoublePrefab)) {}

    // Overwrites the contents of the shared vector, so the popup's _contentList changes too.
    void SetNewDataList(const std::vector<SecretCell>& cells) {
        *_cells = cells;
        NotifyDataSetChanged(0);
    }

    int GetDataEntryCount() const override { return static_cast<int>(_cells->size()); }
    const SecretCell& GetDataItem(int index) const { return _cells->at(static_cast<std::size_t>(index)); }

    // Types 1 to 3 are their own model type; 0 and anything out of range, such as 7, count as an
    // info row. MakeContainer falls back to the same template, so the two agree.
    int GetModelType(int index) const override {
        const auto type = static_cast<int>(GetDataItem(index).cellType);
        return type >= SECRET_SUBTITLE_PREFAB && type <= SECRET_INFO_DOUBLE_PREFAB ? type : SECRET_INFO_PREFAB;
    }

    // Makes a container only when none is handed in. A recycled one still carries the texts of the
    // row it showed before, which is why the texts are written on each call.
    Shared<TScrollView::Container> GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                bool /*isMeasurePass*/) override {
        const SecretCell& cell = GetDataItem(dataIndex);
        if (!container) {
            container = MakeContainer(cell.cellType);
        }
        // Filled in measuring passes too: a row's size follows its texts.
        const auto references = std::any_cast<Shared<SecretCellReferences>>(container->controlComponent);
        // Null when the template has no SecretHelper; the row is then shown with its texts
        // untouched.
        SecretHelper* helper = references->secretHelper.Get();
        switch (cell.cellType) {
            case SecretCellType::Info:
                if (helper) {
                    helper->UpdateInfo(cell.cellInfo, cell.cellValue);
                }
                break;
            case SecretCellType::Subtitle:
                if (helper) {
                    helper->UpdateTitle(cell.cellTitle);
                }
                break;
            case SecretCellType::DoubleInfo:
                if (helper) {
                    helper->UpdateInfoDouble(cell.cellInfo, cell.cellValue, cell.cellInfo2, cell.cellValue2);
                }
                break;
            // The closing row has nothing to fill; its template is shown as it is.
            case SecretCellType::EndList:
                break;
            // A type outside the enumeration still gets an info container, but its texts are not
            // written.
            default:
                QuexDebug::LogError("No cell type match for: " + EnumName(cell.cellType));
        }
        return container;
    }

private:
    Shared<TScrollView::Container> MakeContainer(SecretCellType type) const {
        const Ref<SceneObject>& prefab = type == SecretCellType::Subtitle     ? _secretSubtitlePrefab
                                         : type == SecretCellType::EndList    ? _secretEndList
                                         : type == SecretCellType::DoubleInfo ? _secretInfoDoublePrefab
                                                                              : _secretPrefab;
        auto container = MakeShared<TScrollView::Container>(prefab);
        container->prefabInstance->SetActive(true);  // The templates wait switched off inside the popup.
        // GetContainer casts controlComponent back to exactly this shared pointer type, and
        // any_cast throws on any other, so the two places must change together.
        auto references = MakeShared<SecretCellReferences>();
        references->secretHelper = container->prefabInstance->GetInChildren<SecretHelper>();
        container->controlComponent = references;
        return container;
    }

    Shared<std::vector<SecretCell>> _cells;
    Ref<SceneObject> _secretPrefab;
    Ref<SceneObject> _secretSubtitlePrefab;
    Ref<SceneObject> _secretEndList;
    Ref<SceneObject> _secretInfoDoublePrefab;
};

void SecretPopup::Describe(TypeBuilder<SecretPopup>& type) {
    type.Base<UIPopup>()
        .Field("_popupTitle", &SecretPopup::_popupTitle)
        .Field("_copyButton", &SecretPopup::_copyButton)
        .Field("_copyButtonLabel", &SecretPopup::_copyButtonLabel)
        .Field("_copyButtonLayout", &SecretPopup::_copyButtonLayout)
        .Field("_copiedTextGO", &SecretPopup::_copiedTextGO)
        .Field("_copiedTextLabel", &SecretPopup::_copiedTextLabel)
        .Field("_secretCellPrefab", &SecretPopup::_secretCellPrefab)
        .Field("_secretCellSubtitlePrefab", &SecretPopup::_secretCellSubtitlePrefab)
        .Field("_secretCellEndList", &SecretPopup::_secretCellEndList)
        .Field("_secretCellInfoDouble", &SecretPopup::_secretCellInfoDouble)
        .Field("_scrollView", &SecretPopup::_scrollView)
        .Handler("DisplayList1", &SecretPopup::DisplayList1)
        .Handler("DisplayList2", &SecretPopup::DisplayList2)
        .Handler("DisplayList3", &SecretPopup::DisplayList3)
        .Handler("DisplayList4", &SecretPopup::DisplayList4)
        .Handler("CopyToClipboard", &SecretPopup::CopyToClipboard)
        .Handler("CopyAppFileInformationToClipboard", &SecretPopup::CopyAppFileInformationToClipboard);
}

// The adapter takes _contentList here once and for all. Later code must clear and refill that
// vector; putting another in its place would leave the adapter reading the old one.
void SecretPopup::Init() {
    _adapter = MakeShared<SecretListAdapter>(_contentList, _secretCellPrefab, _secretCellInfoDouble,
                                             _secretCellSubtitlePrefab, _secretCellEndList);
    LoadAdvertisingInfoAsync();
    PopulateContentDictionary();
}

void SecretPopup::LoadAdvertisingInfoAsync() {
    // No platform of ours hands out an advertising identifier; the page says so instead of waiting.
    SetAdvertisingInfo("Platform not supported");
}

// The rows are built again so that they can take up the new identifier. During Init this means
// that PopulateContentDictionary runs twice.
void SecretPopup::SetAdvertisingInfo(const std::string& identifier) {
    _advertisingIdentifier = identifier;
    PopulateContentDictionary();
}

void SecretPopup::Show() {
    SubscribeToAdSystem(true);
    // Opens the tab that was open last and calls its value functions again, so the page shows
    // current values after having been hidden.
    DisplayList(_lastTabOpen);
    if (_copyButtonLabel) {
        _copyButtonLabel->SetText(Strings::Get("SECRET_POPUP_BUTTON_COPY"));
    }
    if (_copiedTextLabel) {
        _copiedTextLabel->SetText(Strings::Get("SECRET_POPUP_BUTTON_COPIED"));
    }
    // Sets the notice and the button to their resting state, whatever state ShowTextCopied left
    // them in.
    if (_copiedTextGO) {
        _copiedTextGO->SetActive(false);
    }
    if (_copyButton) {
        _copyButton->SetActive(true);
    }
    if (_copyButtonLayout) {
        // Aligned last, when the label has its text and the button is on.
        _copyButtonLayout->Align();
    }
}

// The position is saved for the tab still open, so the next Show can return to it.
void SecretPopup::Hide() {
    SubscribeToAdSystem(false);
    SaveIndex();
}

// Show and Hide both come through here, so the handlers taken off are the same ones that were put
// on. An event added to the list is covered in both directions.
void SecretPopup::SubscribeToAdSystem(bool subscribe) {
    using SlotHandler = void (SecretPopup::*)(const AdCacheSlotInfo&);
    using CachedHandler = void (SecretPopup::*)(const AdCacheSlotInfo&, bool);
    using WaterfallHandler = void (SecretPopup::*)(const std::string&);
    // CacheStateChangedForLocation has three overloads; the casts choose the one whose parameters
    // fit each event. Only a cached video also reports whether it was cached already.
    const auto slot = static_cast<SlotHandler>(&SecretPopup::CacheStateChangedForLocation);
    const auto cached = static_cast<CachedHandler>(&SecretPopup::CacheStateChangedForLocation);
    const auto waterfall = static_cast<WaterfallHandler>(&SecretPopup::CacheStateChangedForLocation);
    SetSubscribed(subscribe, AdSystemManager::onCachedVideo, this, cached);
    SetSubscribed(subscribe, AdSystemManager::onCachedInterstitial, this, slot);
    SetSubscribed(subscribe, AdSystemManager::onFailedToCacheVideo, this, slot);
    SetSubscribed(subscribe, AdSystemManager::onFailedToCacheInterstitial, this, slot);
    SetSubscribed(subscribe, AdSystemManager::onPriorityListWrapped, this, waterfall);
    SetSubscribed(subscribe, AdSystemManager::onChangedProvider, this, waterfall);
}

void SecretPopup::CacheStateChangedForLocation(const std::string& /*waterfallId*/) {
    RedisplayAdSlots();
}

void SecretPopup::CacheStateChangedForLocation(const AdCacheSlotInfo& /*slot*/) {
    RedisplayAdSlots();
}

void SecretPopup::CacheStateChangedForLocation(const AdCacheSlotInfo& /*slot*/, bool /*wasAlreadyCached*/) {
    RedisplayAdSlots();
}

void SecretPopup::RedisplayAdSlots() {
    // The slots' rows are on the second tab; the others have nothing that an ad changes.
    if (_lastTabOpen == TabNumber::Tab2) {
        DisplayList2();
    }
}

// The order matters. SaveIndex files the position under _lastTabOpen, so it must run before that
// changes, and scrolling waits for the new rows because the index is clamped to their count.
// Leaving the second tab with row 12 on top stores 12 in _lastTab2Index, and coming back scrolls
// to row 12. Showing the open tab again keeps its place in the same way.
void SecretPopup::DisplayList(TabNumber tab) {
    SaveIndex();
    SetListContent(tab);
    _lastTabOpen = tab;
    ScrollToLastIndex(LastIndexOf(tab));
    // Until the first tab has been shown once, SaveIndex stores nothing.
    if (tab == TabNumber::Tab1) {
        _listHasBeenDisplayedOnce = true;
    }
}

// Returns a reference, so SaveIndex can write through it and DisplayList can read from it. A value
// outside the four tabs shares the first tab's index.
int& SecretPopup::LastIndexOf(TabNumber tab) {
    switch (tab) {
        case TabNumber::Tab2:
            return _lastTab2Index;
        case TabNumber::Tab3:
            return _lastTab3Index;
        case TabNumber::Tab4:
            return _lastTab4Index;
        default:
            return _lastTab1Index;
    }
}

void SecretPopup::SaveIndex() {
    if (!_listHasBeenDisplayedOnce || !_scrollView || !_scrollView->recycler()) {
        return;
    }
    // With no row laid out there is no first container, and the index stored earlier stays.
    if (const Shared<TScrollView::Container> first = _scrollView->recycler()->FirstContainer()) {
        LastIndexOf(_lastTabOpen) = first->positionIndex;
    }
}

void SecretPopup::ScrollToLastIndex(int index) {
    if (_scrollView && !_contentList->empty()) {
        // A tab may have fewer rows than when its index was saved. With 5 rows now and a saved
        // index of 12, the list scrolls to index 4, the closing row.
        const int last = static_cast<int>(_contentList->size()) - 1;
        _scrollView->SetSelection(std::clamp(index, 0, last), TScrollView::ContainerPivot::Top, 0);
    }
}

// Calls each row's value function as the list is built, so the cells hold texts of this moment and
// stay as they are until the tab is displayed again.
void SecretPopup::SetListContent(TabNumber tab) {
    ResetList();
    for (const PageContent& row : _contentDict[tab]) {
        // Every type but Info is laid out as two pairs. The first value function must be set,
        // since it is called untested; a missing second one gives an empty text.
        if (row.infoType != SecretCellType::Info) {
            const std::string value = row.value();
            InsertDoubleInfo(row.key, value, row.key2, row.value2 ? row.value2() : std::string());
        } else {
            InsertInfo(row.key, row.value());
        }
    }
    SetEndOfList();
}

void SecretPopup::ResetList() {
    // Cleared in place, because the adapter holds the same vector.
    _contentList->clear();
}

void SecretPopup::InsertInfo(const std::string& info, const std::string& value) {
    _contentList->push_back({.cellType = SecretCellType::Info, .cellInfo = info, .cellValue = value});
}

void SecretPopup::InsertDoubleInfo(const std::string& info, const std::string& value, const std::string& info2,
                                   const std::string& value2) {
    _contentList->push_back({.cellType = SecretCellType::DoubleInfo,
                             .cellInfo = info,
                             .cellValue = value,
                             .cellInfo2 = info2,
                             .cellValue2 = value2});
}

// Adds the closing row, so a tab without entries still has one row to show. Handing the adapter
// over again is how the scroll view learns of the change here, as nothing on this path calls
// NotifyDataSetChanged. It therefore has to come after the last row is added.
void SecretPopup::SetEndOfList() {
    _contentList->push_back({.cellType = SecretCellType::EndList});
    if (_scrollView && _adapter) {
        _scrollView->SetAdapter(_adapter);
    }
}

// Copies all four tabs, not just the open one, and asks the value functions again, so the copied
// text can be newer than what is on screen. Each pair becomes a line "key: value", and a double
// row gives two lines.
void SecretPopup::CopyToClipboard() {
    _infoToBeCopiedToClipboard.clear();
    for (const TabNumber tab : ALL_TABS) {
        for (const PageContent& row : _contentDict[tab]) {
            AppendLine(_infoToBeCopiedToClipboard, row.key + ": " + row.value());
            if (row.infoType == SecretCellType::DoubleInfo) {
                AppendLine(_infoToBeCopiedToClipboard, row.key2 + ": " + (row.value2 ? row.value2() : ""));
            }
        }
    }
    DeviceUtility::SetDeviceClipBoard(_infoToBeCopiedToClipboard);
    StartRoutine(ShowTextCopied());
}

// Swaps the copy button for the notice, holds it, fades it and swaps back, about 1.35 seconds in
// all. The references are copied into the coroutine, so each step after a wait works on the same
// three objects.
Routine SecretPopup::ShowTextCopied() {
    Ref<SceneObject> notice = _copiedTextGO;
    Ref<Label> label = _copiedTextLabel;
    Ref<SceneObject> button = _copyButton;
    if (notice) {
        notice->SetActive(true);
    }
    if (label) {
        // The previous run ended with the label at alpha 0, so it has to be made opaque again.
        label->SetAlpha(1);
    }
    if (button) {
        button->SetActive(false);
    }
    co_await RealSeconds(COPIED_NOTICE_SECONDS);
    float progress = 0;
    while (progress < 1) {
        // Each frame adds its share of the fade: a frame of 0.07 s adds 0.1, so the alpha goes
        // 0.9, 0.8 and so on. The clamp ends a long frame at exactly 1, so the alpha never drops
        // below 0.
        progress = std::clamp(progress + RealTimeTracker::deltaTime() / COPIED_FADE_SECONDS, 0.0f, 1.0f);
        if (label) {
            label->SetAlpha(1 - progress);
        }
        // Gives the frame back after each step; without it the whole fade would run within one
        // frame.
        co_await NextFrame();
    }
    co_await RealSeconds(COPIED_LAST_PAUSE_SECONDS);
    if (notice) {
        notice->SetActive(false);
    }
    if (button) {
        button->SetActive(true);
    }
}

// Lists the folders one after another into one text, adds the total as the last line and copies
// the result. Which folders are listed depends on the platform.
void SecretPopup::CopyAppFileInformationToClipboard() {
    fileInfoStringBuilder.clear();
    const bool android = PlatformManager::Get() == PlatformKind::Android;
    AppendSection("User data", DeviceUtility::GetUserDataPath(), FileLogType::Data);
    // A phone's engine also keeps a temporary folder of the game's own; here the only temporary folder is the
    // system's, which holds other programs' files, so the listing leaves it out.
    if (android) {
        AppendSection("External save", DeviceUtility::GetAndroidExternalSavePath(), FileLogType::Data);
    }
    AppendSection("Cache", DeviceUtility::GetCachePath(), FileLogType::Cache);
    if (PlatformManager::Get() == PlatformKind::iOS) {
        AppendSection("Temporary", DeviceUtility::GetUserTempPathiOS(), FileLogType::Cache);
    }
    AppendLine(fileInfoStringBuilder,
               "Total overall size is " + BytesToMegabytes(static_cast<double>(_totalSize)) + " MB");
    DeviceUtility::SetDeviceClipBoard(fileInfoStringBuilder);
    // WalkDirectoryTree only ever adds to the total, so it is cleared here; otherwise a second
    // copy would count the first one's files again.
    _totalSize = 0;
}

void SecretPopup::AppendSection(const std::string& /*sectionName*/, const std::string& path, FileLogType type) {
    std::error_code error;
    // The overload with an error code answers false for a missing folder instead of throwing, so
    // such a section simply adds no rows.
    if (!path.empty() && std::filesystem::is_directory(path, error)) {
        WalkDirectoryTree(path, type);
    }
}

// Lists a folder's own files first and then goes down into each subfolder, adding rows and bytes
// to the members shared by all sections.
void SecretPopup::WalkDirectoryTree(const std::string& folder, FileLogType type) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        (entry.is_directory(error) ? folders : files).push_back(entry.path());
    }
    if (error) {
        return;  // Gone or closed to us: skipped with everything below it.
    }
    // A directory iterator promises no order; sorting makes two listings of the same files
    // comparable.
    std::ranges::sort(files);
    std::ranges::sort(folders);
    for (const std::filesystem::path& file : files) {
        const std::uintmax_t length = std::filesystem::file_size(file, error);
        // On failure file_size returns the largest unsigned value, which would turn into -1 and
        // take a byte off the total. Such a file is listed with 0 bytes instead.
        const std::int64_t bytes = error ? 0 : static_cast<std::int64_t>(length);
        _totalSize += bytes;
        // One row per file: type, path, creation date, date of last change and size in bytes,
        // parted by commas.
        AppendLine(fileInfoStringBuilder, Format("{0},{1},{2},{3},{4}", EnumName(type), file.string(),
                                                 FileDate(file.string(), true), FileDate(file.string(), false), bytes));
    }
    for (const std::filesystem::path& subfolder : folders) {
        WalkDirectoryTree(subfolder.string(), type);
    }
}

// Divides by a thousand twice and keeps two decimals: 2500000 bytes give "2.50".
std::string SecretPopup::BytesToMegabytes(double length) {
    return Format("{0:0.00}", length / BYTES_IN_A_KILOBYTE / BYTES_IN_A_KILOBYTE);
}

}  // namespace zemlin
