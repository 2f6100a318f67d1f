#pragma once

#include "engine/reflect/Value.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct JsonLayout {
    std::string_view indentation;  ///< For each level. Empty puts everything on one line.
    bool spaceAfterColon = false;
    bool breakEmptyObjects = false;  ///< Puts the closing brace of an empty object on a line of its own.
};

/// Writes a value tree as JSON text in plain ASCII. Both JSON libraries use it: they differ in their layout, and in
/// what they make of the values that `WriteScalar` is given.
class JsonWriter {
public:
    JsonWriter(std::string& output, const JsonLayout& layout) : _output(output), _layout(layout) {}
    virtual ~JsonWriter() = default;

    /// False, with part of the text written, if `WriteScalar` refused a value. Throws `FormatError` for a tree that is
    /// nested too deeply, or contains itself.
    bool Write(const Value& value);

protected:
    /// Writes a number, bytes, a date or a GUID. Unless overridden, a number is written in its general form and the
    /// others as strings.
    virtual bool WriteScalar(const Value& value);

    void WriteRaw(std::string_view text) { _output += text; }
    void WriteString(std::string_view text);

private:
    bool WriteObject(const ValueMap& map);
    bool WriteArray(const ValueList& list);
    void WriteCodeUnit(char16_t unit);
    void StartLine(int depth);

    std::string& _output;
    JsonLayout _layout;
    int _depth = 0;
};

}  // namespace zemlin
