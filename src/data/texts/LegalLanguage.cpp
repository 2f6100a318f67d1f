/*
 * Describes a legal language to the reflection system, looks up its texts and culture, and takes
 * in texts pasted by authoring tools. Pasted values are matched to terms by position alone, so
 * `terms` must have its final keys and order before `ImportValuePaste` runs.
 */
#include "data/texts/LegalLanguage.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"

namespace zemlin {

ENGINE_REGISTER(LegalLanguage);

void LegalLanguage::Term::Describe(TypeBuilder<Term>& type) {
    type.Field("key", &Term::key).Field("value", &Term::value);
}

void LegalLanguage::Describe(TypeBuilder<LegalLanguage>& type) {
    type.Base<Asset>()
        .Field("id", &LegalLanguage::id)
        .Field("_localeId", &LegalLanguage::_localeId)
        .Field("affectedLocales", &LegalLanguage::affectedLocales)
        .Field("_pasteLocaleList", &LegalLanguage::_pasteLocaleList)
        .Field("_pasteTermValues", &LegalLanguage::_pasteTermValues)
        .Field("terms", &LegalLanguage::terms);
}

std::string LegalLanguage::operator[](std::string_view key) const {
    // The match is exact, including letter case, and the first of two terms with the same key
    // wins.
    const auto term = std::ranges::find(terms, key, &Term::key);
    return term != terms.end() ? term->value : "";
}

const Culture& LegalLanguage::GetCulture() const {
    const Culture* culture = _localeId.empty() ? nullptr : Culture::Find(_localeId);
    if (!culture) {
        throw ArgumentError(Format("There is no culture '{0}'.", _localeId));
    }
    return *culture;
}

void LegalLanguage::ImportLocalePaste() {
    for (std::string& code : Text::Split(_pasteLocaleList, ' ', EmptyPieces::Drop)) {
        // Checks the growing list, so repeats within the paste are dropped as well: "de fr de"
        // adds "de" once.
        if (std::ranges::find(affectedLocales, code) == affectedLocales.end()) {
            affectedLocales.push_back(std::move(code));
        }
    }
    _pasteLocaleList.clear();
}

void LegalLanguage::ImportValuePaste() {
    if (_pasteTermValues.empty()) {
        return;
    }
    std::vector<std::string> lines = Text::Split(_pasteTermValues, '\n');
    // Blank lines between texts don't count, so a blank line can't stand for an empty value: the
    // next text moves up to that term.
    std::erase_if(lines, &Text::IsBlank);
    auto line = lines.begin();
    for (Term& term : terms) {
        if (line == lines.end()) {
            throw ArgumentRangeError(Format("No line was pasted for '{0}'.", term.key));
        }
        term.value = std::move(*line++);
    }
    // Reached once every term has its line. Lines left over after the last term are dropped with
    // the rest.
    _pasteTermValues.clear();
}

}  // namespace zemlin
