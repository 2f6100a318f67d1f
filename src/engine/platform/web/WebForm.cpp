/*
 * Converts between URL-encoded text and an ordered list of fields.
 */
#include "engine/platform/web/WebForm.h"

#include <algorithm>

#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Text.h"

namespace engine {

WebForm WebForm::Decode(std::string_view text) {
    WebForm form;
    // Pluses become spaces and pairs are split before anything is unescaped, so an escaped "%2B"
    // or "%26" stays part of its value.
    for (const std::string& pair : Text::Split(Text::Replace(text, "+", " "), '&')) {
        if (!pair.empty()) {
            // Only the first equals sign separates: "a=b=c" gives "a" the value "b=c", and a lone
            // "a" gets an empty one.
            const std::size_t equals = pair.find('=');
            const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
            form.Add(UnescapeUrl(pair.substr(0, equals)), UnescapeUrl(value));
        }
    }
    return form;
}

std::string WebForm::Encode() const {
    std::vector<std::string> pairs;
    for (const Field& field : fields) {
        pairs.push_back(EscapeUrl(field.name) + '=' + EscapeUrl(field.value));
    }
    return Text::Join(pairs, "&");
}

std::optional<std::string> WebForm::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace engine
