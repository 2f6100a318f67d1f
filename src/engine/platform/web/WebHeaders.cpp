/*
 * Stores headers in a list with at most one entry for each name, ignoring case. The constructor
 * goes through `Add`, and `Add` through `Set`, which alone appends entries, so the first match is
 * the only one.
 */
#include "engine/platform/web/WebHeaders.h"

#include <algorithm>

#include "engine/runtime/text/Text.h"

namespace engine {
namespace {

// Holds only a view of the name, so the predicate must not outlive its text.
auto Named(std::string_view name) {
    return [name](const WebHeaders::Header& header) { return Text::EqualsIgnoringCase(header.name, name); };
}

}  // namespace

WebHeaders::WebHeaders(std::initializer_list<Header> headers) {
    for (const Header& header : headers) {
        Add(header.name, header.value);
    }
}

std::optional<std::string> WebHeaders::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_headers, Named(name));
    return found == _headers.end() ? std::nullopt : std::optional(found->value);
}

void WebHeaders::Set(std::string_view name, std::string value) {
    if (const auto found = std::ranges::find_if(_headers, Named(name)); found != _headers.end()) {
        // The entry keeps its place and the spelling of its first name.
        found->value = std::move(value);
    } else {
        _headers.push_back({std::string(name), std::move(value)});
    }
}

void WebHeaders::Add(std::string_view name, std::string_view value) {
    const std::optional<std::string> before = Find(name);
    Set(name, (before ? *before + ", " : "").append(value));
}

void WebHeaders::Remove(std::string_view name) {
    std::erase_if(_headers, Named(name));
}

}  // namespace engine
