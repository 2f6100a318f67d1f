/*
 * Drives the settings manager through start, download, failure and restart against a scripted
 * service, then checks the view that picks texts by language. Each test builds the service first,
 * because its constructor sets the address that the manager asks. Replies are queued ahead of the
 * request that takes them, and the scene has to be stepped before their effect can be seen. A
 * reply that parses becomes a new record, which is announced and also kept for the next start; any
 * other reply leaves the current record in place.
 */
#include <gtest/gtest.h>

#include "../../net/backend/ScriptedService.h"
#include "data/settings/OnlineSettingsManager.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Configuration.h"
#include "engine/runtime/text/Text.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"

namespace zemlin {

namespace {

using Info::Localization::LocalizedOnlineSettings;

/// The settings service, scripted by the test.
class SettingsService : public ScriptedService {
public:
    // Only the base of the address is set here; the manager appends the path, as the check for
    // /api/v2/settings shows.
    SettingsService() { Configuration::Set(ServiceAddresses::SETTINGS.name, "https://service.example/"); }

    /// Has the manager download the reply, to the end.
    void Download(std::string_view body, int status = 200) {
        Queue(status, body);
        // Counted before the download starts, so that the wait below ends on this request and not
        // on one made earlier in the test.
        const std::size_t asked = requests.size();
        OnlineSettingsManager::DownloadNow();
        // A failed assertion returns from this helper only; the calling test runs on with the old
        // record.
        ASSERT_TRUE(scene.RunUntil([&] { return requests.size() > asked; }));
        // The request has merely been made at this point; the further steps let its reply arrive
        // and be handled before the caller looks at the data.
        scene.Step(3);
    }
};

void InitWithManyLocales() {
    const auto data = Resources::Load<LocaleData>("Texts/ManyLocales");
    data->Load();
    Strings::Init(*data);
}

void SwitchTo(std::string_view code) {
    // This local ends with the call, so the tests rely on Strings::SetLanguage not holding on to
    // the pointer.
    const Strings::StringsLanguage madeElsewhere{LocalizationManager::Locale::Parse(code), ""};
    Strings::SetLanguage(&madeElsewhere);
}

}  // namespace

TEST(OnlineSettingsManager, HoldsTheDefaultsUntilAReplyGivesMore) {
    SettingsService service;
    const auto downloads = service.scene.Record(OnlineSettingsManager::onNewSettingsDownloaded);
    OnlineSettingsManager::Initialize();
    service.scene.Step(3);
    EXPECT_EQ(service.requests.size(), 1u);  // Refused with 500.

    // Keeps a share of the first record through both downloads below, to show at the end that a
    // download puts a new record in place and leaves the old one unwritten.
    const Shared<const OnlineSettingsData> defaults = OnlineSettingsManager::data();
    EXPECT_EQ(defaults->mysteryBoxDoubleRewardChance, 100.f);
    EXPECT_TRUE(defaults->mysteryBoxDoubleRewardAllowKeys);
    EXPECT_EQ(defaults->toprunRefreshInterval, 600);
    EXPECT_EQ(defaults->saveMeLocales, "all");
    EXPECT_EQ(defaults->bundlesDisabledLocales, "");
    EXPECT_TRUE(defaults->toprunBaseUrl.ends_with("/api/v3"));
    EXPECT_EQ(defaults->quexAnalyticsSamplingThreshold, 0.05f);
    // The default event starts at the latest time and ends at the earliest, so no moment lies
    // within it until a reply gives real dates.
    EXPECT_EQ(defaults->eventStart, DateTime::Max());
    EXPECT_EQ(defaults->eventEnd, DateTime::Min());
    EXPECT_EQ(defaults->abtestMainscreenButtonsSegmentPayload, "A;B;C;D;B2;C2");
    EXPECT_EQ(defaults->missionSkipWithVideoCooldownSeconds, 28800);
    EXPECT_FALSE(defaults->latestVersion);
    EXPECT_FALSE(defaults->userTips);
    EXPECT_FALSE(defaults->socialLinkOverrides);
    const auto countries = Text::Split(defaults->interstitialGroupsDefaultCountryCodes, ';');
    EXPECT_EQ(countries.size(), 241u);
    EXPECT_EQ(countries.front(), "AF");
    EXPECT_EQ(countries.back(), "ZW");

    // Names in a reply match fields whatever their case: LATESTVERSION fills latestVersion.
    service.Download(R"({"result":{"LATESTVERSION":"2.0","toprunStrangerAmount":5,
        "userTips":{"en":[{"userName":"Ada","city":"Turku","tip":"Roll under the bars"}]}}})");
    EXPECT_EQ(OnlineSettingsManager::data()->latestVersion, "2.0");
    EXPECT_EQ(OnlineSettingsManager::data()->toprunStrangerAmount, 5);
    EXPECT_EQ(OnlineSettingsManager::data()->userTips->at("en").at(0).tip, "Roll under the bars");

    // A reply replaces the whole record and is not merged into the one before. This one names only
    // the version, so toprunStrangerAmount goes from 5 back to its default of 20 and the tips are
    // unset again.
    service.Download(R"({"result":{"latestVersion":"3.0"}})");
    EXPECT_EQ(OnlineSettingsManager::data()->latestVersion, "3.0");
    EXPECT_EQ(OnlineSettingsManager::data()->toprunStrangerAmount, 20);
    EXPECT_FALSE(OnlineSettingsManager::data()->userTips);
    // Two of the three requests count: the one refused at the start raised no event.
    EXPECT_EQ(downloads.Count(), 2);
    EXPECT_EQ(defaults->latestVersion, std::nullopt);  // A record that a reader kept stays as it was.
    for (const WebRequest& request : service.requests) {
        EXPECT_EQ(request.url, "https://service.example/api/v2/settings");  // No test time in a release.
    }
}

// A reply is taken whole or not at all. In the first two rows latestVersion 4.0 is well formed and
// stands before the faulty field, yet the record must still say 2.0 afterwards. The last two rows
// fail earlier, one on JSON that is cut off and one on a null result, and each kind of failure has
// its own message.
TEST(OnlineSettingsManager, KeepsItsRecordThroughRepliesThatDoNotParse) {
    SettingsService service;
    const auto downloads = service.scene.Record(OnlineSettingsManager::onNewSettingsDownloaded);
    service.Queue(200, R"({"result":{"latestVersion":"2.0"}})");
    OnlineSettingsManager::Initialize();
    service.scene.Step(3);
    ASSERT_EQ(OnlineSettingsManager::data()->latestVersion, "2.0");

    const struct {
        const char *reply, *logged;
    } cases[] = {
        {R"({"result":{"latestVersion":"4.0","ageRestrictionThreshold":"thirteen"}})", "could not be parsed"},
        {R"({"result":{"latestVersion":"4.0","eventStart":"tomorrow"}})", "could not be parsed"},
        {R"({"result":{"socialLinkOverrides":{"a":{"reward":"lots"}}}})", "could not be parsed"},
        {R"({"result":{"latestVersion":"4.0")", "Parsed JSon is null"},
        {R"({"result":null})", "has no result"},
    };
    for (const auto& [reply, logged] : cases) {
        // Made anew for each row, because three rows expect the same message and a shared capture
        // would count them together.
        const CapturedConsole heard;
        service.Download(reply);
        EXPECT_EQ(OnlineSettingsManager::data()->latestVersion, "2.0") << reply;
        EXPECT_EQ(OnlineSettingsManager::data()->ageRestrictionThreshold, 13) << reply;
        EXPECT_EQ(heard.CountOf(logged), 1) << reply;
    }
    // The one event is that of the good reply at the start; a reply that fails to parse must not
    // announce new settings.
    EXPECT_EQ(downloads.Count(), 1);
}

// The manager's state is static, so a restart needs two processes, with nothing but the stored
// file passing from the first to the second.
TEST(OnlineSettingsManager, StartsFromTheLastReplyAfterARestart) {
    InFreshProcess([] {
        SettingsService service;
        service.Queue(200, R"({"result":{"latestVersion":"2.0","ageRestrictionVersion":4}})");
        OnlineSettingsManager::Initialize();
        service.scene.Step(3);
    });
    InFreshProcess([] {
        SettingsService service;
        const CapturedConsole console;
        // Reading before Initialize makes the manager start itself. The later call to Initialize
        // then finds it running and logs that, and the two together send a single request.
        EXPECT_EQ(OnlineSettingsManager::data()->ageRestrictionVersion, 4);  // Before any reply: from the file.
        EXPECT_EQ(console.CountOf("Initializing lazily"), 1);
        OnlineSettingsManager::Initialize();
        EXPECT_EQ(console.CountOf("already initialized"), 1);
        EXPECT_EQ(service.requests.size(), 1u);
    });
}

TEST(OnlineSettingsManager, AnswersReadersWhileItStarts) {
    SettingsService service;
    const CapturedConsole console;
    std::vector<std::optional<std::string>> seen;
    // Reads the manager from inside its own event, while it is still starting. The new record has
    // to be in place before the event is raised, or the handler would see no version instead of
    // 2.0. The reads must not set off a lazy start either, which would show as a second request or
    // a line on the console.
    OnlineSettingsManager::onNewSettingsDownloaded.Add(&service, [&] {
        seen.push_back(OnlineSettingsManager::data()->latestVersion);
        OnlineSettingsManager::localizedData();
    });
    service.Queue(200, R"({"result":{"latestVersion":"2.0"}})");
    OnlineSettingsManager::Initialize();
    service.scene.Step(3);
    EXPECT_EQ(seen, std::vector<std::optional<std::string>>{"2.0"});
    EXPECT_EQ(service.requests.size(), 1u);
    EXPECT_EQ(console.CountOf("[OnlineSettingsManager]"), 0);
}

// Texts for all languages come with the one reply, so a switch needs only a new view of the same
// record. A view already handed out keeps its language: the Brazilian one still says Corra! after
// the switch to Danish, for which the reply has no text and English steps in.
TEST(OnlineSettingsManager, FollowsTheLanguageWithoutADownload) {
    SettingsService service;
    InitWithManyLocales();
    service.Queue(200, R"({"result":{"loadScreenTitle":{"en":"Run!","pt-BR":"Corra!"}}})");
    OnlineSettingsManager::Initialize();
    service.scene.Step(3);

    SwitchTo("pt-BR");
    const Shared<const LocalizedOnlineSettings> brazilian = OnlineSettingsManager::localizedData();
    EXPECT_EQ(brazilian->loadScreenTitle(), "Corra!");
    SwitchTo("da");
    EXPECT_EQ(OnlineSettingsManager::localizedData()->loadScreenTitle(), "Run!");
    EXPECT_EQ(brazilian->loadScreenTitle(), "Corra!");
    EXPECT_EQ(service.requests.size(), 1u);
}

// The lookup tries the exact code of the current language, then that of the default language, and
// then gives nothing. An entry that is present but empty counts as found, so the second row shows
// an empty text and not E. The parent language is not tried, which is why pt is passed over for
// pt-BR, and codes match by case, so EN does not serve as en.
TEST(LocalizedOnlineSettings, FallsBackOnTheDefaultLanguageOnlyForAMissingEntry) {
    const TestScene scene;
    InitWithManyLocales();
    // The rows expect the entry under en as the fallback, which holds only while this locale data
    // has en as its default.
    ASSERT_EQ(LocaleData::instance()->defaultLocale().combined, "en");
    using Texts = OnlineSettingsData::LocalizedTexts;
    const struct {
        const char* language;
        std::optional<Texts> texts;
        std::optional<std::string> shown;
    } cases[] = {
        {"pt-BR", Texts{{"pt-BR", "B"}, {"en", "E"}}, "B"},
        {"pt-BR", Texts{{"pt-BR", ""}, {"en", "E"}}, ""},
        {"pt-BR", Texts{{"pt", "P"}, {"en", "E"}}, "E"},
        {"pt-BR", Texts{{"pt", "P"}, {"EN", "E"}}, std::nullopt},
        {"pt-BR", std::nullopt, std::nullopt},
        {"da", Texts{{"de", "D"}}, std::nullopt},
    };
    for (const auto& [language, texts, shown] : cases) {
        SwitchTo(language);
        auto data = MakeShared<OnlineSettingsData>();
        data->latestVersionChangelog = texts;
        // The changelog, the title and the button text all get the same texts, so one expected
        // value shows that the three lookups follow one rule.
        data->socialLinkOverrides = {{"Blog", {.title = texts, .buttonString = texts}}};
        const LocalizedOnlineSettings view(data);
        EXPECT_EQ(view.latestVersionChangelog(), shown) << language;
        EXPECT_EQ(view.getLinkLocalizedTitle("Blog"), shown) << language;
        EXPECT_EQ(view.getLinkLocalizedButtonString("Blog"), shown) << language;
        EXPECT_EQ(view.getLinkLocalizedTitle("Vlog"), std::nullopt);
    }
}

}  // namespace zemlin
