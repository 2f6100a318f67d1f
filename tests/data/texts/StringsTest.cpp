/*
 * Covers the game's texts: parsing a locale, choosing a language, looking up keys and following
 * the saved choice. Most tests load a locale set made for them, with Danish as the default, and
 * switch languages within it. Strings keeps its current language in static state, so a test calls
 * Init before it relies on any text. Lookups never borrow from the default language; a text that
 * is missing there shows as blank.
 */
#include <gtest/gtest.h>

#include "data/texts/LocaleData.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/platform/SystemFacts.h"
#include "foundation/GameHooks.h"
#include "save/facades/PreferencesSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"

namespace zemlin {

using LocalizationManager::Locale;

namespace {

class StringsTest : public testing::Test {
protected:
    StringsTest() { DeviceStandIn::Install(); }

    static void InitWithManyLocales() {
        const auto data = Resources::Load<LocaleData>("Texts/ManyLocales");
        data->Load();
        Strings::Init(*data);
    }

    static void SwitchTo(std::string_view code) {
        const Strings::StringsLanguage madeElsewhere{Locale::Parse(code), ""};
        Strings::SetLanguage(&madeElsewhere);
    }

    TestScene scene;
};

}  // namespace

// Either separator and any case are accepted, and the result is normalised to the form pt-BR. An
// empty region is dropped, while a missing language or a third part makes the parse fail.
TEST_F(StringsTest, ParsesLocalesOfOneOrTwoParts) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR", "pt-BR"}, {"PT-br", "pt-BR"}, {"en-", "en"}, {"-US", "none"}, {"", "none"}, {"zh-Hant-TW", "none"},
    };
    for (const auto& [text, combined] : cases) {
        const auto locale = Locale::Parse(text);
        EXPECT_EQ(locale ? locale->combined : "none", combined) << text;
    }
    EXPECT_EQ(Locale::Parse("EN")->nativeName, "English");
    EXPECT_EQ(Locale::Parse("en-GB")->nativeName, "Unknown");
    // Equality looks at language and region only; the extra country and the native name on the
    // left do not count.
    EXPECT_TRUE(Locale("pt", "BR", {"AO"}, "Brasileiro") == Locale::Parse("pt-br"));
    EXPECT_FALSE(Locale("pt", "BR") == Locale::Parse("pt"));
}

// A saved language that is not on offer leads to the default, not to the device: de saved on a
// pt-BR phone gives da. A region without an entry of its own may still be served by another, as
// pt-AO is by pt-BR, while pt-PT gets plain pt.
TEST_F(StringsTest, StartsInTheClosestLanguage) {
    InitWithManyLocales();
    const struct {
        const char *saved, *device, *chosen;
    } cases[] = {
        {"", "pt-BR", "pt-BR"}, {"", "pt-AO", "pt-BR"},      {"", "pt-PT", "pt"},   {"", "de-AT", "da"},
        {"", "pl-PL", "da"},    {"pt_br", "de-DE", "pt-BR"}, {"de", "pt-BR", "da"}, {"zh-Hant-TW", "pt-BR", "da"},
    };
    for (const auto& [saved, device, chosen] : cases) {
        PreferencesSave::SetLanguage(saved);
        SystemFacts::Current().locale = device;
        EXPECT_EQ(Strings::DetermineBestLanguage()->locale->combined, chosen) << saved << " on " << device;
    }
}

TEST_F(StringsTest, AnswersFromTheCurrentLanguageAlone) {
    InitWithManyLocales();
    // Loading the locales selects no language yet, so even a known key is blank here.
    EXPECT_EQ(Strings::Get("YES"), "");

    SwitchTo("pt-BR");
    // Keys match by case: YES and yes are separate entries, and Yes is neither. NOTHING exists
    // with a blank text, whereas ONLY_DANISH is absent from this language; both read as blank, and
    // IsMapped tells them apart.
    const std::pair<const char*, const char*> cases[] = {
        {"YES", "Sim"}, {"yes", "sim"}, {"Yes", ""}, {"COUNT", "12"}, {"NOTHING", ""}, {"ONLY_DANISH", ""}, {"", ""},
    };
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(Strings::Get(key), text) << key;
        // Only an empty key gives the null text; an unknown key gives an ordinary blank.
        EXPECT_EQ(Strings::IsNull(Strings::Get(key)), std::string_view(key).empty()) << key;
    }
    EXPECT_TRUE(Strings::IsNull(Strings::GetDefault("")));
    EXPECT_TRUE(Strings::IsMapped("NOTHING"));
    EXPECT_FALSE(Strings::IsMapped("ONLY_DANISH"));
    EXPECT_EQ(Strings::GetDefault("YES"), "Ja");
    EXPECT_EQ(GameHooks::getText("YES"), "Sim");
    EXPECT_EQ(Strings::cultureInfo().name, "pt-BR");
}

TEST_F(StringsTest, FollowsTheSavedChoiceOnARefreshOfTheInterface) {
    InitWithManyLocales();
    SwitchTo("da");
    auto changes = scene.Record(Strings::languageChanged);
    // The data refresh leaves the language alone even though the save has changed. The UI refresh
    // applies it once, and a repeat with the same choice raises no further event. The counts add
    // up over the steps, from 0 to 3.
    const struct {
        const char* saved;
        RefreshType refresh;
        const char* text;
        int changes;
    } steps[] = {
        {"pt-BR", RefreshType::Data, "Ja", 0}, {"pt-BR", RefreshType::UI, "Sim", 1},
        {"pt-BR", RefreshType::UI, "Sim", 1},  {"", RefreshType::UI, "Ja", 2},
        {"pt-BR", RefreshType::UI, "Sim", 3},
    };
    for (const auto& step : steps) {
        PreferencesSave::SetLanguage(step.saved);
        AppRefreshHandler::refresh.Raise(step.refresh);
        scene.Step();
        EXPECT_EQ(Strings::Get("YES"), step.text);
        EXPECT_EQ(changes.Count(), step.changes);
    }
}

// The interface refreshes at every start, once the save is read: a player who never chose keeps the device's language.
TEST_F(StringsTest, KeepsTheDeviceLanguageOnARefreshUntilThePlayerChooses) {
    InitWithManyLocales();
    SystemFacts::Current().locale = "pt-BR";
    // Selects the device's language as a start would, with nothing saved by this test, so the
    // refresh that follows could wrongly replace it with the default.
    Strings::SetLanguage(Strings::DetermineBestLanguage());
    AppRefreshHandler::refresh.Raise(RefreshType::UI);
    EXPECT_EQ(Strings::Get("YES"), "Sim");
    PreferencesSave::SetLanguage("da");
    AppRefreshHandler::refresh.Raise(RefreshType::UI);
    EXPECT_EQ(Strings::Get("YES"), "Ja");
}

TEST_F(StringsTest, SuffixesOnlineSettingsInAllButTheDefaultLanguage) {
    InitWithManyLocales();
    EXPECT_EQ(Strings::AddLocaleSuffix("title"), "title");
    // The suffix is the locale in lower case without its hyphen, so pt-BR gives _ptbr. The default
    // language uses the bare key, as does the time before any language is set.
    for (const auto& [code, key] : {std::pair{"pt-BR", "title_ptbr"}, {"pt", "title_pt"}, {"da", "title"}}) {
        SwitchTo(code);
        EXPECT_EQ(Strings::AddLocaleSuffix("title"), key);
    }
}

TEST_F(StringsTest, ReportsALanguageThatCannotBeReadAndShowsBlanks) {
    CapturedConsole console;
    Strings::SetLanguage(nullptr);
    EXPECT_EQ(console.CountOf("No language found"), 1);

    InitWithManyLocales();
    for (const auto& [code, error] :
         {std::pair{"de-DE", "is missing"}, {"sv", "Deserialized JSon is null."}, {"nl", "is damaged"}}) {
        // Goes back to a language that works before each faulty one, so the blank read afterwards
        // shows that a failed switch also drops the texts of the language before.
        SwitchTo("da");
        SwitchTo(code);
        EXPECT_EQ(console.CountOf(error), 1) << code;
        EXPECT_EQ(Strings::Get("YES"), "") << code;
    }
}

TEST_F(StringsTest, ReadsBackTheFileThatItWrites) {
    // Holds what a JSON round trip could spoil: quotes, a line break, a letter outside ASCII, two
    // keys that differ only in case, and a text that looks like a date and must stay a text.
    const Strings::TextMap texts{{"A", "\"Olá\"\n{0}"}, {"a", "2020-01-02T03:04:05Z"}};
    EXPECT_EQ(Strings::DeserializeObject(Strings::SerializeObject(texts)), texts);
}

// Uses the game's own locale data in place of the test set. Every key in StringID needs a text in
// the language chosen here, so a key added without one fails this test.
TEST_F(StringsTest, ShipsEnglishForEveryKey) {
    SystemFacts::Current().locale = "ja-JP";
    Strings::Init(*LocaleData::instance());
    Strings::SetLanguage(Strings::DetermineBestLanguage());
    for (const std::string_view key : StringID::entries()) {
        EXPECT_NE(Strings::Get(key), "") << key;
    }
}

}  // namespace zemlin
