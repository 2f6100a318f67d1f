#pragma once

#include <string>

// Marks on described fields, for `JsonApi`. A field takes part if it is public or marked `SerializeField`, unless it is
// marked `NotStored`.

namespace zemlin {

struct SerializeField {};

struct SerializedAsAttribute {
    std::string SerializedAsName;
};

/// Limits the text of the field, or of each of its elements, to that many characters.
struct SerializedSizeLimitAttribute {
    int Size = -1;
    bool FailOnLimit = false;  ///< Rather than cut it and log an error.
};

/// By name rather than by number.
struct EnumAsStringAttribute {};

/// The field's text identifies objects of its class, so that other fields can refer to them.
struct JsonKeyAttribute {};

/// The field holds `Shared` keyed objects, alone or in a list or a map, and only their keys are stored.
struct JsonSerializeKeyOnlyAttribute {};

/// The field is kept in a file of its own; see `JsonFileSerializer`.
struct SerializeFileAttribute {
    std::string SerializedFilename;
};

}  // namespace zemlin
