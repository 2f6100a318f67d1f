#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/time/DateTime.h"
#include "storage/mapper/TarvoSerializer.h"

namespace zemlin {

/// A record with a member of each kind, under names short enough for a fuzzer to stumble on.
struct MappedDocument {
    ENGINE_NESTED_FLAGS(Sides, Left = 1, Right = 2);

    static void Describe(TypeBuilder<MappedDocument>& type) {
        type.Field("a", &MappedDocument::small)
            .Field("b", &MappedDocument::real)
            .Field("c", &MappedDocument::letters)
            .Field("d", &MappedDocument::date)
            .Field("e", &MappedDocument::dateWithOffset)
            .Field("f", &MappedDocument::span)
            .Field("g", &MappedDocument::guid)
            .Field("h", &MappedDocument::bytes)
            .Field("i", &MappedDocument::texts)
            .Field("j", &MappedDocument::inner);
    }

    /// Goes on past every member that does not convert.
    static void ReadFrom(const Value& tree) {
        TarvoSerializer serializer;
        serializer.ignoreErrors = true;
        serializer.ConvertValue(TypeOf<MappedDocument>(), tree);
    }

    std::optional<std::int16_t> small;
    float real = 0;
    std::vector<char> letters;
    DateTime date;
    DateWithOffset dateWithOffset;
    Duration span;
    Guid guid;
    Bytes bytes;
    OrderedMap<Sides, std::string> texts;
    Shared<MappedDocument> inner;
};

}  // namespace zemlin
