/*
 * Keeps one ABTest for each built-in definition in a single registry and answers payload questions
 * from it. Start adds two handlers and builds the tests; a finished settings download updates
 * them, and a data refresh rebuilds them from the save. An update can bring a new tag, which is
 * raised as an event and written to the save. Before Start the map is empty: the payload getters
 * then use the built-in table, while the debug payload functions throw.
 */
#include "analytics/abtests/ABTestManager.h"

#include <map>
#include <optional>

#include "analytics/Flurry.h"
#include "analytics/abtests/ABTest.h"
#include "analytics/abtests/ABTestData.h"
#include "analytics/publisher/Manager.h"
#include "data/settings/OnlineSettings.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "foundation/text/Utils.h"
#include "foundation/time/CDateTime.h"
#include "save/facades/AnalyticsSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

// A tag must not contain this character: "a;b" saved as one tag would come back as two.
constexpr char TAG_SEPARATOR = ';';

// Both event sources are handed a pointer to this object, so it has to stay in place while they
// can still call it.
struct Registry : Object {
    void Start();
    void SetupTestData();
    void OnHasRefreshed(RefreshType type);
    void OnFinishedDownloadingOnlineSettings();
    void Update(ABTest& test);
    void UpdateAll();
    void RegisterDailyReport(const std::string& identifier);
    ABTest& Get(std::string_view identifier);

    bool isInitialized = false;
    // The save's tags in their stored order, with new ones added at the end. Nothing here takes a
    // single tag out.
    std::vector<std::string> _tags;
    // std::less<> lets a string_view be looked up without making a string. The map also sets the
    // update order: "infiniterevive" comes before "slowrevivetimer", so a tag given by the first
    // is already in _tags when the second is updated.
    std::map<std::string, ABTest, std::less<>> _tests;
    std::uint32_t _boostsScreen = 0;
    std::uint32_t _earnCoinsScreen = 0;
    std::uint32_t _storeScreen = 0;
    std::uint32_t _quickStorePopup = 0;
};

constinit FirstUse<Registry> registry;

void LogErr(std::string_view message) {
    QuexDebug::LogError("[ABTestManager] " + std::string(message));
}

/// Asking for a test that the game doesn't have is a mistake in the code.
[[noreturn]] void NoSuchTest(std::string_view identifier) {
    throw ArgumentError("There is no A/B test \"" + std::string(identifier) + "\".");
}

const ABTestData::ABTestDataItem& Definition(std::string_view identifier) {
    const ABTestData::ABTestDataItem* definition = ABTestData::Find(identifier);
    if (!definition) {
        NoSuchTest(identifier);
    }
    return *definition;
}

void Registry::Start() {
    if (isInitialized) {
        return;
    }
    // Set before the handlers are added, so a repeated or nested call cannot add them twice.
    isInitialized = true;
    Info::OnlineSettings::instance().AddOnFinishedDownloadingOnlineSettingsHandler(
        {this, &Registry::OnFinishedDownloadingOnlineSettings});
    AppRefreshHandler::hasRefreshed.Add(this, &Registry::OnHasRefreshed);
    SetupTestData();
}

void Registry::SetupTestData() {
    _tags = Text::Split(AnalyticsSave::abTestTagData(), TAG_SEPARATOR, EmptyPieces::Drop);
    // try_emplace leaves an existing entry alone, so without this the tests would keep the number
    // drawn from the previous save. It also ends the life of each ABTest that a caller may still
    // point to.
    _tests.clear();
    for (const ABTestData::ABTestDataItem& definition : ABTestData::testData()) {
        _tests.try_emplace(definition.identifier, definition);
    }
    UpdateAll();
}

void Registry::OnHasRefreshed(RefreshType type) {
    if (AppRefreshHandler::HasFlag(type, RefreshType::Data)) {
        SetupTestData();  // Another save brings its own seed, sampling key and tags.
    }
}

void Registry::OnFinishedDownloadingOnlineSettings() {
    // Comes before the report, so that the report shows the payloads and tags of the new settings.
    UpdateAll();
    const DateTime today = CDateTime::UtcNow().Midnight();
    // Both times are cut to midnight, so only the day counts: a report at 23:50 and a download at
    // 00:10 fall on different days, and both report. A day on which no download finishes has no
    // report.
    if (AnalyticsSave::abTestLastDailyEventsReportDate().Midnight() != today) {
        for (const auto& [identifier, test] : _tests) {
            RegisterDailyReport(identifier);
        }
        // Stored after the loop, and also when no test was active, so later downloads on the same
        // day skip the report.
        AnalyticsSave::SetAbTestLastDailyEventsReportDate(today);
    }
}

// Updates one test, then records its tag if the test is active and the tag is new. The tag check
// runs on each call, even when the test found nothing to read again.
void Registry::Update(ABTest& test) {
    test.Update(_tags);
    const std::string& tag = test.tag();
    if (!test.isActive() || tag.empty() || std::ranges::find(_tags, tag) != _tags.end()) {
        return;
    }
    // The tag joins the list before the event is raised, so a handler that leads back here finds
    // it and does not announce it again.
    _tags.push_back(tag);
    ABTestManager::onTagAdded.Raise(tag, test.segmentIndex());
    // Writes the whole list, not just the addition: "a;b" with a new "c" is saved as "a;b;c".
    AnalyticsSave::SetAbTestTagData(Text::Join(_tags, std::string(1, TAG_SEPARATOR)));
}

void Registry::UpdateAll() {
    for (auto& [identifier, test] : _tests) {
        Update(test);
    }
}

void Registry::RegisterDailyReport(const std::string& identifier) {
    if (!ABTestManager::IsActive(identifier)) {
        return;
    }
    const std::string payload = ABTestManager::GetPayloadString(identifier);
    const std::string tag = ABTestManager::GetTag(identifier);
    // The payload argument carries the tag as well: payload "4" with tag "x" is logged as "4_x",
    // and as "4_" without a tag. The event raised below passes the payload alone.
    Flurry::LogEventWithSeveralParameters(Flurry::EVENT_ABTEST_DAILY_REPORT,
                                          {{Flurry::EVENT_ARGKEY_ABTEST_IDENTIFIER, identifier},
                                           {Flurry::EVENT_ARGKEY_ABTEST_PAYLOAD, payload + "_" + tag},
                                           {Flurry::EVENT_ARGKEY_ABTEST_TAG, tag}});
    Analytics::Manager::LogEvent(Analytics::EventType::ABTestDailyReport, false, identifier);
    ABTestManager::onRegisterDailyReport.Raise(identifier, payload);
}

ABTest& Registry::Get(std::string_view identifier) {
    const auto found = _tests.find(identifier);
    if (found == _tests.end()) {
        NoSuchTest(identifier);
    }
    return found->second;
}

/// The test's default payload as that type; failing that, the built-in one.
template <class T>
T ParsedDefault(std::string_view identifier, std::optional<T> (*parse)(std::string_view)) {
    const std::string defaultPayload = ABTestManager::GetDefaultPayload(identifier);
    if (const std::optional<T> value = parse(defaultPayload)) {
        return *value;
    }
    // Reached when the default in use does not parse. If the settings replaced the "4" of
    // "slowrevivetimer" with "abc", a request for a number logs the error and returns 4.
    const std::string& builtInPayload = Definition(identifier).defaultPayload;
    const std::optional<T> builtIn = parse(builtInPayload);
    // The built-in default must parse too, as there is nothing left to fall back on. A number
    // asked of "infiniterevive", whose built-in default is "D_3", ends here unless the settings
    // supply a numeric default.
    if (!builtIn) {
        throw FormatError("The A/B test \"" + std::string(identifier) + "\" has no payload of that type.");
    }
    LogErr(Format("The default payload \"{0}\" of {1} is not of the type asked for: using \"{2}\".", defaultPayload,
                  identifier, builtInPayload));
    return *builtIn;
}

// Has the exact signature of the function pointer that TypedPayload takes.
std::optional<bool> ParseBool(std::string_view text) {
    return TryParseBool(text);
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    return TryParseNumber<T>(text);
}

template <class T>
T TypedPayload(std::string_view identifier, std::optional<T> (*parse)(std::string_view)) {
    // Worked out first, even for an active test, so an unknown identifier or a default of the
    // wrong type throws whatever the active payload is.
    const T fallback = ParsedDefault<T>(identifier, parse);
    // The type of fallback picks the GetPayload overload, so T has to be bool, uint32_t or
    // int32_t.
    return ABTestManager::IsActive(identifier) ? registry->Get(identifier).GetPayload(fallback) : fallback;
}

}  // namespace

void ABTestManager::Initialize() {
    registry->Start();
}

bool ABTestManager::isInitialized() {
    return registry->isInitialized;
}

// The pointer leads into the map and is good only until the next data refresh rebuilds the tests,
// so look it up again rather than keep it.
const ABTest* ABTestManager::Find(std::string_view identifier) {
    const auto found = registry->_tests.find(identifier);
    return found == registry->_tests.end() ? nullptr : &found->second;
}

// An unknown identifier gives false here, whereas the payload getters throw for it.
bool ABTestManager::IsActive(std::string_view identifier) {
    const ABTest* test = Find(identifier);
    return test && !test->isForcedDisabled() && test->isActive();
}

std::string ABTestManager::GetTag(std::string_view identifier) {
    return IsActive(identifier) ? registry->Get(identifier).tag() : std::string();
}

std::string ABTestManager::GetDefaultPayload(std::string_view identifier) {
    // Either branch throws the same ArgumentError for an unknown identifier.
    if (registry->isInitialized) {
        return registry->Get(identifier).defaultPayload();
    }
    return Definition(identifier).defaultPayload;
}

std::string ABTestManager::GetPayloadString(std::string_view identifier) {
    return IsActive(identifier) ? registry->Get(identifier).payload() : GetDefaultPayload(identifier);
}

bool ABTestManager::GetPayloadBool(std::string_view identifier) {
    return TypedPayload<bool>(identifier, &ParseBool);
}

std::uint32_t ABTestManager::GetPayloadUInt(std::string_view identifier) {
    return TypedPayload<std::uint32_t>(identifier, &ParseWhole<std::uint32_t>);
}

std::int32_t ABTestManager::GetPayloadInt(std::string_view identifier) {
    return TypedPayload<std::int32_t>(identifier, &ParseWhole<std::int32_t>);
}

// Names are compared exactly, and a name not listed is ignored.
void ABTestManager::CountPages(std::string_view screenName) {
    if (screenName == "FreeStuffScreen") {
        ++registry->_earnCoinsScreen;
    } else if (screenName == "UpgradeScreen") {
        ++registry->_boostsScreen;
    } else if (screenName == "StoreScreen") {
        ++registry->_storeScreen;
    } else if (screenName == "StorePopup") {
        ++registry->_quickStorePopup;
    }
}

void ABTestManager::SendPageCountFlurry() {
    Registry& counts = *registry;
    if (counts._storeScreen + counts._earnCoinsScreen + counts._boostsScreen + counts._quickStorePopup > 0) {
        Flurry::LogEventWithSeveralParameters(
            Flurry::EVENT_ABTEST_SCREEN_OPENED,
            {{Flurry::EVENT_ARGKEY_STORE_VISITS, std::to_string(counts._storeScreen)},
             {Flurry::EVENT_ARGKEY_EARN_COINS_VISITS, std::to_string(counts._earnCoinsScreen)},
             {Flurry::EVENT_ARGKEY_BOOST_VISITS, std::to_string(counts._boostsScreen)},
             {Flurry::EVENT_ARGKEY_QUICK_STORE_VISITS, std::to_string(counts._quickStorePopup)}});
    }
    // Cleared after the event has taken its numbers, so each report covers only the visits since
    // the one before.
    counts._storeScreen = counts._earnCoinsScreen = counts._boostsScreen = counts._quickStorePopup = 0;
}

bool ABTestManager::HasDebugPayload(std::string_view identifier) {
    return registry->Get(identifier).HasDebugPayload();
}

std::string ABTestManager::GetDebugPayload(std::string_view identifier) {
    return registry->Get(identifier).GetDebugPayload();
}

void ABTestManager::EnableDebugPayload(std::string_view identifier, const std::string& value) {
    ABTest& test = registry->Get(identifier);
    test.EnableDebugPayload(value);
    // Applies the stored choice at once instead of at the next download. As in any update, this
    // can add a tag to the save.
    registry->Update(test);
}

void ABTestManager::DisableDebugPayload(std::string_view identifier) {
    ABTest& test = registry->Get(identifier);
    test.DisableDebugPayload();
    registry->Update(test);
}

bool ABTestManager::IsDateToday(std::string_view text) {
    // Compares with CDateTime::Today, while the daily report takes its day from UtcNow, so the two
    // can disagree near midnight. A result of DateTime::Min() is never today and gives false.
    return Utils::StringToDateTime(text, DateTime::Min()).Midnight() == CDateTime::Today();
}

}  // namespace zemlin
