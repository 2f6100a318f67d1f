#pragma once

#include "storage/mapper/TarvoSerializer.h"

namespace zemlin {

/// The read side of the object mapper: turns a document tree into an instance of a described type.
///
/// Null becomes an empty optional, `Shared`, text or container, or a default record. For a number, a time, a GUID or
/// an enumeration it is an error.
class TreeConverter {
public:
    explicit TreeConverter(const TarvoSerializer& options) : _options(options) {}

    /// With errors ignored, the box is null if the conversion fails and the type has no default.
    Boxed Convert(const Type& type, const Value& value, std::string_view memberName = {});

private:
    /// A null box if no rule applies.
    Boxed Build(const Type& type, const Value& value);
    Boxed ConvertToHolder(const Type& type, const Value& value);
    Boxed ConvertToLeaf(const Type& type, const Value& value);
    Bytes ConvertToBytes(const ValueList& numbers);
    Boxed ConvertToCollection(const Type& type, const Value& value);
    Boxed ConvertToMap(const Type& type, const ValueMap& entries);
    Boxed ConvertToObject(const Type& declared, const ValueMap& map);

    Boxed Construct(const Type& type, const ValueMap& map);
    Boxed TryConstruct(const Type& type, const TypeConstructor& constructor, const ValueMap& map);
    void FillMembers(TypedPointer object, const ValueMap& map);
    const Value* TryGetValueForMember(const Type& type, const Member& member, const ValueMap& map) const;
    ValueMap SanitizeKeys(const ValueMap& map) const;

    const TarvoSerializer& _options;
    int _depth = 0;
};

}  // namespace zemlin
