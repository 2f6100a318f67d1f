#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/texts/Locale.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/text/Culture.h"

namespace zemlin {

class LocaleData;
enum class RefreshType : int;

/// The game's texts, in the player's language, by the keys of `StringID`. Main thread only.
///
/// Each locale of `LocaleData` has one file, a JSON object of keys and texts. Texts are handed out as they are written:
/// callers fill in their {0}. Start-up calls `Init`, then `SetLanguage(DetermineBestLanguage())`; until then every text
/// is empty. To change the language later, save the choice and start an app refresh of the UI.
class Strings {
public:
    struct StringsLanguage {
        std::optional<LocalizationManager::Locale> locale;  ///< None only while no language is set.
        std::string resourcesPath;
    };

    /// Lets a map be searched without making a string of the key.
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using TextMap = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    static constexpr std::string_view LOCALE_FILE_ENDING = "_locale";
    static constexpr std::string_view RESOURCE_FOLDER_PATH = "Tarvo/LocalizationManager/text";

    static inline constinit Event<> languageChanged;

    /// Only the first call counts. It sets no language.
    static void Init(const LocaleData& data);

    // Languages last as long as the process, so their addresses identify them.

    static std::span<const StringsLanguage> languages();
    /// Null before `Init`.
    static const StringsLanguage* defaultLanguage();
    /// The closest to the saved choice, or without one to the device's locale.
    static const StringsLanguage* DetermineBestLanguage();
    static const StringsLanguage* language();
    /// Switches to the language with that one's locale. Null, or a locale that is not offered, means the default.
    static void SetLanguage(const StringsLanguage* value);
    /// The invariant culture while no language is set.
    static const Culture& cultureInfo();

    /// Empty for a key that the language lacks, and the null text for no key at all. The reference lasts until the
    /// language changes.
    static const std::string& Get(std::string_view key);
    /// In the default language: for a text that serves as an identifier.
    static const std::string& GetDefault(std::string_view key);
    static bool IsMapped(std::string_view keyString);

    /// By the keys of `LegalKeys`, in the legal language, which need not be the game's.
    static std::string GetLegal(std::string_view key);
    static const Culture& GetLegalCultureInfo();

    /// An online setting's key for the current language: "title" in the default one, else "title_de" or "title_ptbr".
    static std::string AddLocaleSuffix(std::string_view key);
    // These never fall back on the key without its suffix.
    static bool HasLocalizedOnlineSettings(std::string_view key);
    static std::string GetLocalizedOnlineSettings(std::string_view key, const std::string& defaultValue);
    static bool TryGetLocalizedOnlineSettings(std::string_view key, std::string& valueString);

    /// A file that is missing or damaged is logged, and gives an empty map.
    static Shared<TextMap> LoadLanguageMap(const StringsLanguage& lang, bool forceLoad);
    static const std::string& GetFromMap(std::string_view key, const TextMap& map);
    /// Whether the text is the one that `Get` and `GetDefault` give for an empty key: it reads as empty, and tells a
    /// text that was never asked for from one that the language lacks.
    static bool IsNull(const std::string& text);
    /// None for the JSON value null. Throws for anything else that is no object.
    static std::optional<TextMap> DeserializeObject(std::string_view s);
    static std::string SerializeObject(const TextMap& data);

private:
    static void OnRefresh(RefreshType refreshType);
    static void VerifyLocaleResources();
};

}  // namespace zemlin
