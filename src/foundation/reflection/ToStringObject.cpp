/*
 * Collects named values as text and joins them into one description, so later changes to a value
 * do not show.
 */
#include "foundation/reflection/ToStringObject.h"

#include <fmt/core.h>

#include "storage/mapper/GeneralConversion.h"

namespace zemlin {

namespace {

// Each item leaves a trailing comma, and the last is removed: 0 and 2 give "0,2," and then "0,2".
// Items with a key become "[key, item]".
std::string ListedText(TypedPointer container) {
    std::string text;
    container.ForEach([&](TypedPointer key, TypedPointer item) {
        text += key ? fmt::format("[{}, {}],", PlainText(key), PlainText(item)) : PlainText(item) + ",";
    });
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

}  // namespace

void ToStringObject::AddMember(std::string_view name, TypedPointer value) {
    // The pointer is tested before its type is read.
    _members.Add(name, value && value.GetType().IsContainer() ? ListedText(value) : PlainText(value));
}

std::string ToStringObject::ToString() const {
    std::string members;
    for (const auto& [name, value] : _members) {
        if (!members.empty()) {
            members += _isOneLine ? ", " : ", \n";
        }
        const std::string& text = value.AsText();
        // A member with empty text, such as an empty container, is shown in red without a value.
        members += text.empty() ? fmt::format("<color=red>{}=</color>", name) : fmt::format("{}={}", name, text);
    }
    return _isOneLine ? fmt::format("[{} ({})]", _objectTypeName, members)
                      : fmt::format("[{}...\n(\n{}\n)]\n", _objectTypeName, members);
}

}  // namespace zemlin
