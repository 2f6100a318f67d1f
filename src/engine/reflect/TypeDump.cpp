/*
 * Turns the reflected types into one map of plain values. `DumpTypes` mentions each registered
 * type, and `Mention` describes a type on first sight, which mentions the types it refers to in
 * turn, so that the dump also reaches types that are not registered themselves. References between
 * types are written as unique names, which keeps the result flat even where types refer to each
 * other in a circle.
 */
#include "engine/reflect/TypeDump.h"

#include <map>

#include <fmt/core.h>

#include "engine/reflect/Conversion.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/NativeTypes.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

// Indexed by the value of `TypeKind`, so the order must match the enumeration. The assertion below
// checks only the count, and only while `Record` is the last kind.
constexpr std::string_view KIND_NAMES[] = {
    "Bool",      "Char", "Int8",  "UInt8", "Int16",          "UInt16", "Int32", "UInt32", "Int64", "UInt64",   "Float",
    "Double",    "Text", "Bytes", "Date",  "DateWithOffset", "Span",   "Guid",  "Enum",   "Tree",  "Optional", "Shared",
    "Reference", "List", "Set",   "Map",   "Record",
};
static_assert(std::size(KIND_NAMES) == static_cast<std::size_t>(TypeKind::Record) + 1);

// A null from `Mention` counts as empty, so callers can pass on an absent base, key or element
// unchecked.
void AddUnlessEmpty(ValueMap& map, std::string_view key, Value value) {
    const bool isEmpty = value.IsNull() || value == false || value == ValueList() || value == ValueMap();
    if (!isEmpty) {
        map.Add(key, std::move(value));
    }
}

// The first mark of a type wins. `MarksOf` relies on this when it walks from the derived type to
// its bases: the derived type's mark hides an inherited one of the same type.
void AddMarks(ValueMap& map, const MarkList& marks) {
    for (const Boxed& mark : marks.All()) {
        if (!map.Contains(mark.GetType().UniqueName())) {
            map.Add(mark.GetType().UniqueName(), ToValue(mark));
        }
    }
}

class Dump {
public:
    /// The type's unique name. The type is in the dump from then on.
    Value Mention(const Type* type) {
        if (!type) {
            return {};
        }
        // The entry goes in before the type is described. A record with a reference to itself
        // meets its own entry on the way and gets just the name, where it would otherwise recurse
        // without end. Entries of a `std::map` stay in place, so `entry` is still valid after the
        // nested insertions.
        const auto [entry, isNew] = _entries.try_emplace(type->UniqueName(), type);
        if (isNew) {
            // Of several containers that share a name, only the first one met is described.
            entry->second.description = Describe(*type);
        } else if (entry->second.type != type && !type->Element()) {
            // Containers of different makes share a name by design; content would confuse any other two.
            throw InvalidOperationError(fmt::format("Two types are called {}.", type->UniqueName()));
        }
        return type->UniqueName();
    }

    ValueMap Result() const {
        ValueMap result;
        for (const auto& [name, entry] : _entries) {
            result.Add(name, entry.description);
        }
        return result;
    }

private:
    struct Entry {
        const Type* type;
        Value description;
    };

    ValueMap Describe(const Type& type) {
        ValueMap map{{"kind", KIND_NAMES[static_cast<std::size_t>(type.Kind())]}};
        if (type.QualifiedName() != type.UniqueName()) {
            map.Add("qualifiedName", type.QualifiedName());
        }
        AddUnlessEmpty(map, "element", Mention(type.Element()));
        AddUnlessEmpty(map, "key", Mention(type.Key()));
        if (const EnumTable* table = type.Enumeration()) {
            map.Add("values", ValuesOf(*table));
            AddUnlessEmpty(map, "flags", table->IsFlags());
        }
        // Enumerations, containers and trees stop here, so a tree shows neither base nor members.
        if (type.Kind() == TypeKind::Record) {
            AddUnlessEmpty(map, "base", Mention(type.Base()));
            AddUnlessEmpty(map, "ancestors", AncestorsOf(type.Native()));
            AddUnlessEmpty(map, "creatable", type.CanCreate());
            AddUnlessEmpty(map, "object", type.IsObject());
            AddUnlessEmpty(map, "marks", MarksOf(type));
            AddUnlessEmpty(map, "members", MembersOf(type));
            AddUnlessEmpty(map, "handlers", HandlersOf(type));
        }
        return map;
    }

    static ValueMap ValuesOf(const EnumTable& table) {
        ValueMap values;
        for (const auto& [name, value] : table.Entries()) {
            values.Add(name, value);
        }
        return values;
    }

    // Goes depth first: if D derives from B and C, and B from A, the result is B, A, C. A class
    // that is reached along two paths is listed twice.
    ValueList AncestorsOf(const std::type_info& type) {
        ValueList ancestors;
        for (const std::type_info* base : native::DirectBasesOf(type)) {
            ancestors.push_back(Mention(&Type::Of(*base)));
            const ValueList further = AncestorsOf(*base);
            ancestors.insert(ancestors.end(), further.begin(), further.end());
        }
        return ancestors;
    }

    static ValueMap MarksOf(const Type& type) {
        ValueMap marks;
        for (const Type* level = &type; level; level = level->Base()) {
            AddMarks(marks, level->Marks());
        }
        return marks;
    }

    ValueMap MembersOf(const Type& type) {
        ValueMap members;
        for (const Member* member : type.Members()) {
            ValueMap description{{"type", Mention(&member->ValueType())}};
            // Both are needed: a property without a way to write it is not loadable, even if it
            // counts as stored.
            AddUnlessEmpty(description, "loadable", member->IsStored() && member->CanWrite());
            ValueMap marks;
            AddMarks(marks, member->Marks());
            AddUnlessEmpty(description, "marks", std::move(marks));
            // Inherited members come first in the list, so a member of the same name in the
            // derived class is written after them.
            members.Set(member->Name(), std::move(description));
        }
        return members;
    }

    ValueMap HandlersOf(const Type& type) {
        ValueMap handlers;
        for (const NamedHandler* handler : type.Handlers()) {
            // Set directly and not through `AddUnlessEmpty`, so that a handler without a parameter
            // stays in the map, with null.
            handlers.Set(handler->Name(), Mention(handler->ParameterType()));
        }
        return handlers;
    }

    std::map<std::string, Entry> _entries;
};

}  // namespace

Value DumpTypes() {
    Dump dump;
    for (const Type* type : Type::All()) {
        dump.Mention(type);
    }
    return dump.Result();
}

}  // namespace engine
