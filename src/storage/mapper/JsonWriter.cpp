#include "storage/mapper/JsonWriter.h"

#include <fmt/core.h>

#include "engine/runtime/text/Unicode.h"
#include "storage/mapper/ConversionHelper.h"
#include "storage/mapper/Nesting.h"

namespace zemlin {

namespace {

constexpr std::string_view ESCAPED = "\b\t\n\f\r\"\\";
constexpr std::string_view ESCAPE_LETTERS = "btnfr\"\\";

}  // namespace

bool JsonWriter::Write(const Value& value) {
    switch (value.Kind()) {
        case ValueKind::Null:
            WriteRaw("null");
            return true;
        case ValueKind::Bool:
            WriteRaw(value.AsBool() ? "true" : "false");
            return true;
        case ValueKind::Char:
            WriteString(PlainText(value));
            return true;
        case ValueKind::Text:
            WriteString(value.AsText());
            return true;
        case ValueKind::List:
            return WriteArray(value.AsList());
        case ValueKind::Map:
            return WriteObject(value.AsMap());
        default:
            return WriteScalar(value);
    }
}

bool JsonWriter::WriteScalar(const Value& value) {
    const std::string text = ConversionHelper::ValueAsString(value).value();
    if (value.IsNumber()) {
        WriteRaw(text);
    } else {
        WriteString(text);
    }
    return true;
}

void JsonWriter::WriteString(std::string_view text) {
    _output += '"';
    for (const char16_t unit : Unicode::ToUtf16(text)) {
        WriteCodeUnit(unit);
    }
    _output += '"';
}

bool JsonWriter::WriteObject(const ValueMap& map) {
    const NestingLevel level(_depth);
    _output += '{';
    for (const ValueMap::Entry& entry : map) {
        WriteRaw(&entry == map.begin() ? "" : ",");
        StartLine(_depth);
        WriteString(entry.first);
        WriteRaw(_layout.spaceAfterColon ? ": " : ":");
        if (!Write(entry.second)) {
            return false;
        }
    }
    if (!map.IsEmpty() || _layout.breakEmptyObjects) {
        StartLine(_depth - 1);
    }
    _output += '}';
    return true;
}

bool JsonWriter::WriteArray(const ValueList& list) {
    const NestingLevel level(_depth);
    _output += '[';
    for (const Value& item : list) {
        WriteRaw(&item == list.data() ? "" : ",");
        StartLine(_depth);
        if (!Write(item)) {
            return false;
        }
    }
    if (!list.empty()) {
        StartLine(_depth - 1);
    }
    _output += ']';
    return true;
}

void JsonWriter::WriteCodeUnit(char16_t unit) {
    const std::size_t escape = unit <= '~' ? ESCAPED.find(static_cast<char>(unit)) : std::string_view::npos;
    if (escape != std::string_view::npos) {
        _output += {'\\', ESCAPE_LETTERS[escape]};
    } else if (unit >= ' ' && unit <= '~') {
        _output += static_cast<char>(unit);
    } else {
        _output += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
    }
}

void JsonWriter::StartLine(int depth) {
    if (_layout.indentation.empty()) {
        return;
    }
    _output += '\n';
    for (int level = 0; level < depth; ++level) {
        _output += _layout.indentation;
    }
}

}  // namespace zemlin
