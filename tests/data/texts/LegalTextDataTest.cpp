/*
 * Checks the legal texts of the consent popup: that each language is complete, how the locale is
 * chosen, and how the editing helpers repair or import a language. The tests change the shared
 * LegalTextData through SetLocale or directly, then read the outcome through Strings, which
 * answers in the locale set last. A test that cares about the locale therefore sets it first.
 */
#include <set>

#include <gtest/gtest.h>

#include "data/texts/LegalKeys.h"
#include "data/texts/LegalTextData.h"
#include "data/texts/Strings.h"
#include "engine/platform/SystemFacts.h"
#include "engine/reflect/Conversion.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Format.h"
#include "save/facades/PreferencesSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"

namespace zemlin {

namespace {

class LegalTextDataTest : public testing::Test {
protected:
    LegalTextDataTest() { DeviceStandIn::Install(); }

    // Sets fields by their serialized names through the reflection layer, which is how the tests
    // reach ones such as _localeId.
    static void Edit(LegalLanguage& language, ValueMap fields) {
        FromValue(TypedPointer::To(language), std::move(fields));
    }

    TestScene scene;
};

}  // namespace

TEST_F(LegalTextDataTest, HasEveryTextInEachLanguageOfTheConsentPopup) {
    std::set<std::string> details;
    for (const char* code : {"en-US", "fr-FR", "it-IT", "de-DE", "es-ES", "pt-BR"}) {
        LegalTextData::instance()->SetLocale(code);
        EXPECT_EQ(Strings::GetLegalCultureInfo().name, code);
        for (const std::string_view key : LegalKeys::entries) {
            EXPECT_NE(Strings::GetLegal(key), "") << code << " " << key;
        }
        // The text has two placeholders, for the start and the end of a link, and they are filled
        // with marks that can be searched for.
        const std::string linked = Format(Strings::GetLegal(LegalKeys::ConsentDetails), "<", ">");
        EXPECT_LT(linked.find('<'), linked.find('>')) << code;
        // A missing > gives npos, the largest value, which would pass the comparison above; this
        // line catches that case.
        EXPECT_NE(linked.find('>'), linked.npos) << code;
        details.insert(linked);
    }
    // Six different texts show that no language has borrowed the wording of another.
    EXPECT_EQ(details.size(), 6u);
    EXPECT_EQ(Strings::GetLegal("consentok"), "");
}

// A saved language goes before that of the device. Even a malformed one, a-b-c, leads to English
// and not to the device's German. Locales are matched from a list and not by language alone: de-AT
// is served by de-DE, but de-NA gets English.
TEST_F(LegalTextDataTest, ReturnsToTheSavedOrDeviceLocaleAfterAnyRefresh) {
    const struct {
        const char *saved, *device, *culture;
    } cases[] = {
        {"", "de-AT", "de-DE"},
        {"it", "de-AT", "it-IT"},
        {"", "de-NA", "en-US"},
        {"a-b-c", "de-AT", "en-US"},
    };
    for (const auto& [saved, device, culture] : cases) {
        PreferencesSave::SetLanguage(saved);
        SystemFacts::Current().locale = device;
        // Starts each row in French, which no row expects, so the culture found afterwards must
        // come from the refresh.
        LegalTextData::instance()->SetLocale("fr-FR");
        AppRefreshHandler::hasRefreshed.Raise(RefreshType::MemoryWarning);
        EXPECT_EQ(Strings::GetLegalCultureInfo().name, culture) << saved << " on " << device;
    }
}

TEST_F(LegalTextDataTest, MendsAnIncompleteLanguageFromTheFallback) {
    const auto data = LegalTextData::instance();
    LegalLanguage& french = *data->legalLanguages.at(1);
    Edit(french, {{"_localeId", "xx-YY"}});
    french.terms = {{"Retired", "Ancien"}, {LegalKeys::ConsentOK, "Allez"}};
    // Syncing comes first: it drops keys that the fallback lacks, such as Retired, and adds the
    // missing ones with empty texts. The next call fills only empty texts, so the French Allez
    // stays while WithdrawConsentNo becomes Cancel.
    data->SyncLanguageKeys();
    data->FillEmptyTermsWithFallback();

    data->SetLocale("fr-FR");
    EXPECT_EQ(Strings::GetLegal(LegalKeys::ConsentOK), "Allez");
    EXPECT_EQ(Strings::GetLegal(LegalKeys::WithdrawConsentNo), "Cancel");
    EXPECT_EQ(Strings::GetLegal("Retired"), "");
    // The unknown locale id changes only the culture, which falls back to en-US; the French texts
    // are still found under fr-FR.
    EXPECT_EQ(Strings::GetLegalCultureInfo().name, "en-US");
}

TEST_F(LegalTextDataTest, ImportsPastedLocalesAndTexts) {
    const auto language = Asset::Create<LegalLanguage>();
    language->terms = {{"A", ""}, {"B", ""}};
    // Locales are split at blanks and repeats are dropped. Values are split at \n alone, so one
    // keeps its \r; the blank line is skipped, and three is left over because there are just two
    // terms.
    Edit(*language, {{"_pasteLocaleList", "da  da-DK da"}, {"_pasteTermValues", "one\r\n \ntwo\nthree"}});
    language->ImportLocalePaste();
    language->ImportValuePaste();
    EXPECT_EQ(language->affectedLocales, (std::vector<std::string>{"da", "da-DK"}));
    EXPECT_EQ((*language)["A"], "one\r");
    EXPECT_EQ((*language)["B"], "two");

    Edit(*language, {{"_pasteTermValues", "only"}});
    // With fewer values than terms the import throws partway: A has already been overwritten and B
    // keeps its old text.
    EXPECT_THROW(language->ImportValuePaste(), ArgumentRangeError);
    EXPECT_EQ((*language)["A"], "only");
    EXPECT_EQ((*language)["B"], "two");
}

}  // namespace zemlin
