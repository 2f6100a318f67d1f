#pragma once

#include <optional>

#include "engine/reflect/Type.h"
#include "engine/reflect/Value.h"
#include "storage/mapper/GeneralConversion.h"

namespace zemlin {

class TarvoSerializerMapping;

/// The write side of the object mapper: which members of an object are written, under which names, and how a plain
/// value becomes text. JSON and BSON both go through it, so they hold the same members in the same order.
///
/// An empty optional, `Shared` or `Value` counts as null. An empty text or container does not.
class ConversionHelper {
public:
    using Pair = std::pair<std::string, Boxed>;

    /// None for null, containers and records.
    static std::optional<std::string> ValueAsString(const Value& value, const Culture& culture = Culture::Invariant());
    static std::optional<std::string> ValueAsString(TypedPointer value, const Culture& culture = Culture::Invariant());

    /// A map's entries, or else the public fields and then the public properties of the object's dynamic type, without
    /// those that are null or `NotStored`. The values point into the object.
    static std::vector<Pair> ValueAsKeyValuePairs(TypedPointer obj, const TarvoSerializerMapping* mapping);

    /// The same pairs as a tree, or null for a null object. Throws `ArgumentError` if two share a name.
    static Value ValueAsDictionary(TypedPointer obj, const TarvoSerializerMapping* mapping);

    /// Calls `visit(member)` for those that are written and read: the public fields, then the public properties.
    template <class Visit>
    static void ForEachStoredMember(const Type& type, const Visit& visit) {
        for (const bool properties : {false, true}) {
            for (const Member* member : type.Members()) {
                if (member->IsProperty() == properties && member->IsPublic() && member->IsStored()) {
                    visit(*member);
                }
            }
        }
    }

    /// The document for any value. Throws `FormatError` for one that contains itself.
    static Value ToTree(TypedPointer value, const TarvoSerializerMapping* mapping);

    /// Zero, empty or default-constructed; a null box for a type that has no such value.
    static Boxed GetDefault(const Type& type);

    /// The date in UTC. The least and the greatest date stand for "never" and "for ever", so no time zone shifts them.
    static DateTime StoredInstant(const DateTime& date);
};

}  // namespace zemlin
