#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/runtime/text/Culture.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The legal texts in one language, and the locales that get them.
class LegalLanguage : public Asset {
public:
    struct Term {
        static void Describe(TypeBuilder<Term>& type);

        std::string key;
        std::string value;
    };

    static void Describe(TypeBuilder<LegalLanguage>& type);

    /// Empty for a key that it lacks.
    std::string operator[](std::string_view key) const;
    /// Throws `ArgumentError` if its culture's name is empty or unknown.
    const Culture& GetCulture() const;

    // For authoring tools. Each takes in its pasted text and then clears it.

    void ImportLocalePaste();
    /// Throws `ArgumentRangeError` at the first term that has no line, keeping what it has done and the pasted text.
    void ImportValuePaste();

    std::string id;                            ///< The asset's name.
    std::vector<std::string> affectedLocales;  ///< Combined codes. Only an exact match counts.
    std::vector<Term> terms;

private:
    std::string _localeId;         ///< The culture of its dates and numbers.
    std::string _pasteLocaleList;  ///< Combined codes between spaces.
    std::string _pasteTermValues;  ///< A line for each term.
};

}  // namespace zemlin
