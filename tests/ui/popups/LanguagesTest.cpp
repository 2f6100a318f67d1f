/*
 * Takes a table of device locales through language selection and checks, row by row, the language
 * picked and the texts, decimal separator and legal culture that follow from it. Order matters
 * within a row: the device locale is set first, the best language is worked out from it, that
 * language is made current and saved, and only then does the legal text detect its own locale. The
 * rows share one process, so each ends by blanking the saved language before the next begins.
 */
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "data/texts/LegalTextData.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/platform/SystemFacts.h"
#include "save/facades/PreferencesSave.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

// Each shipped language serves the players of its regions, in its own culture, and brings the legal texts along.
// Here rather than with the data tests, whose own pt-BR texts hide the shipped ones.
TEST(ShippedLanguages, ServeThePlayersOfTheirRegions) {
    InFreshProcess([] {
        ShippedPopups ui;
        const struct {
            const char *device, *chosen, *nativeName, *tapToPlay, *decimalPoint, *legalCulture;
        } cases[] = {
            {"en-GB", "en", "English", "Tap to Play", ".", "en-US"},
            {"ja-JP", "en", "English", "Tap to Play", ".", "en-US"},
            {"fr-CA", "fr", "Français", "Touche pour jouer", ",", "fr-FR"},
            {"de-AT", "de", "Deutsch", "Tippen zum Spielen", ",", "de-DE"},
            {"es-MX", "es", "Español", "Toca para jugar", ",", "es-ES"},
            {"it-CH", "it", "Italiano", "Tocca per giocare", ",", "it-IT"},
            {"pt-BR", "pt-BR", "Português", "Toque para jogar", ",", "pt-BR"},
            {"pt-PT", "pt-BR", "Português", "Toque para jogar", ",", "pt-BR"},
        };
        for (const auto& [device, chosen, nativeName, tapToPlay, decimalPoint, legalCulture] : cases) {
            SystemFacts::Current().locale = device;
            const Strings::StringsLanguage* language = Strings::DetermineBestLanguage();
            // Fatal, because the checks further down look things up by the chosen code.
            ASSERT_EQ(language->locale->combined, chosen) << device;
            Strings::SetLanguage(language);
            PreferencesSave::SetLanguage(language->locale->combined);
            LegalTextData::instance()->DetectLocale();
            EXPECT_EQ(LocaleData::instance()->nativeNames.at(chosen), nativeName);
            EXPECT_EQ(Strings::Get("FRONT_UI_TAP_TO_PLAY"), tapToPlay) << device;
            EXPECT_EQ(Strings::cultureInfo().decimalPoint, decimalPoint) << device;
            EXPECT_EQ(Strings::GetLegalCultureInfo().name, legalCulture) << device;
            PreferencesSave::SetLanguage("");
        }
    });
}

}  // namespace
}  // namespace zemlin
