/*
 * Answers what the game asks about the phone's system version and language. Two native classes
 * share one struct without any state: the language is worked out from `SystemFacts` on every call,
 * so a locale that changes shows in the next answer.
 */
#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeClass.h"
#include "foundation/UsingEngine.h"
#include "net/device/DeviceFacts.h"
#include "net/device/Native.h"
#include "standin/device/NativeClasses.h"

namespace zemlin {

namespace {

struct Language {
    std::string_view twoLetters;
    const char* threeLetters;
};

constexpr Language LANGUAGES[] = {
    {"ar", "ara"}, {"cs", "ces"}, {"da", "dan"}, {"de", "deu"}, {"el", "ell"}, {"en", "eng"}, {"es", "spa"},
    {"fi", "fin"}, {"fr", "fra"}, {"he", "heb"}, {"hi", "hin"}, {"hu", "hun"}, {"id", "ind"}, {"it", "ita"},
    {"ja", "jpn"}, {"ko", "kor"}, {"nb", "nob"}, {"nl", "nld"}, {"pl", "pol"}, {"pt", "por"}, {"ro", "ron"},
    {"ru", "rus"}, {"sv", "swe"}, {"th", "tha"}, {"tr", "tur"}, {"uk", "ukr"}, {"vi", "vie"}, {"zh", "zho"},
};
constexpr const char* UNDETERMINED_LANGUAGE = "und";

struct SystemPlugin {
    static int ApiLevel() { return PHONE_API_LEVEL; }

    // "de-DE" is cut to "de" and found as "deu". A locale without a hyphen is taken whole, because
    // `substr` accepts `npos` as a length.
    static std::string ThreeLetterLanguage() {
        const std::string& locale = SystemFacts::Current().locale;
        const std::string code = locale.substr(0, locale.find('-'));
        for (const Language& language : LANGUAGES) {
            if (language.twoLetters == code) {
                return language.threeLetters;
            }
        }
        // A code that already has three letters passes through, as "fil" from "fil-PH"; "sw",
        // which the table lacks, becomes "und".
        return code.size() == 3 ? code : UNDETERMINED_LANGUAGE;
    }
};

}  // namespace

void DeclareSystemPlugin() {
    NativeClass<SystemPlugin>(Native::Platform::NATIVE_CLASS)
        .StaticMethod("GetPlatformVersion", &SystemVersionNumber)
        .StaticMethod("GetAPILevel", &SystemPlugin::ApiLevel);
    NativeClass<SystemPlugin>(Native::Locale::NATIVE_CLASS)
        .StaticMethod("getISO3Language", &SystemPlugin::ThreeLetterLanguage);
}

}  // namespace zemlin
