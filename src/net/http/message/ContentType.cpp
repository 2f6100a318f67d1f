#include "net/http/message/ContentType.h"

#include <span>

namespace zemlin {

ContentType::ContentType(std::string_view text) {
    const std::vector<std::string> pieces = Text::Split(text, ';');
    const std::string media = Text::ToLower(pieces.front());
    if (const std::size_t slash = media.find('/'); slash == std::string::npos || slash == 0) {
        type = Text::Trim(media);
    } else {
        type = Text::Trim(media.substr(0, slash));
        subType = Text::Trim(media.substr(slash + 1));
    }
    for (const std::string& piece : std::span(pieces).subspan(1)) {
        const std::size_t equals = piece.find('=');
        _parameters[Text::Trim(piece.substr(0, equals))] =
            equals == std::string::npos ? "" : Text::Trim(piece.substr(equals + 1));
    }
}

std::optional<std::string> ContentType::GetParameter(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace zemlin
