/*
 * Walks described instances by the kind of their type in three directions: out to a value tree, in
 * from one, and across to another instance. `ToValue` recurses through `AddMembers` and
 * `HeldToValue`; `FromValue` hands the tree to a `Loader`, whose `Load` picks a routine per kind
 * and is reached again through `Make` and `LoadMember`; `CopyDescribed` recurses through
 * `CopyMembers` and `MakeCopy`. While a load unwinds from an error, the path to the culprit is
 * gathered step by step, and `FromValue` puts the root's name in front. A load that throws is not
 * rolled back: what was set before the error stays set.
 */
#include "engine/reflect/Conversion.h"

#include <fmt/core.h>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Numbers.h"

namespace engine {

namespace {

bool IsLoadable(const Member& member) {
    return member.IsStored() && member.CanWrite();
}

// A property with a setter but no getter can be loaded, yet is left out of writing and copying,
// which must read it first.
bool IsSaved(const Member& member) {
    return IsLoadable(member) && member.CanRead();
}

/// Lets `fill` change a field in place, or a value that then goes to a property's setter.
template <class Fill>
void Change(const Member& member, TypedPointer owner, const Fill& fill) {
    // For a field this borrows its storage, so `fill` writes straight into the owner. For a
    // property it is a separate value, filled by the getter where there is one, so that a partial
    // value changes just the parts it names and the rest goes back unchanged.
    const Boxed value = member.CanRead() ? member.Get(owner) : member.ValueType().Create();
    fill(value);
    // Reached only if `fill` did not throw, so a property's setter never gets a half-loaded value.
    if (member.IsProperty()) {
        member.Set(owner, value);
    }
}

Value LeafToValue(TypedPointer leaf) {
    const EnumTable* table = leaf.GetType().Enumeration();
    return table ? table->Format(leaf.Read().AsInt()) : leaf.Read();
}

// Keys that are not text go through a 64-bit integer: 7 becomes "7". An enumeration key is written
// by its name, or as digits if it has none.
std::string KeyToText(TypedPointer key) {
    const Value value = LeafToValue(key);
    return value.IsText() ? value.AsText() : std::to_string(value.AsInt64());
}

// Digits become a number only for a primitive key type. For any other key type "12" stays text,
// and `Load` then treats it as it would any text.
Value KeyFromText(const Type& type, const std::string& text) {
    const auto number = TryParseNumber<std::int64_t>(text);
    return type.IsPrimitive() && number ? Value(*number) : Value(text);
}

void AddMembers(TypedPointer record, ValueMap& map, ReferenceHook* references) {
    for (const Member* member : record.GetType().Members()) {
        if (IsSaved(*member)) {
            map.Set(member->Name(), ToValue(member->Get(record), references));
        }
    }
}

Value HeldToValue(TypedPointer holder, ReferenceHook* references) {
    const TypedPointer content = holder.Content();
    if (!content) {
        return {};
    }
    // Content of exactly the declared type needs no type name. Anything else is written with its
    // own name, from which `ClassNamedIn` later picks the class to create.
    if (content.GetType() == *holder.GetType().Element()) {
        return ToValue(content, references);
    }
    ValueMap map{{std::string(TYPE_KEY), content.GetType().UniqueName()}};
    // Called directly rather than through `ToValue`, because the members must land in the map that
    // already holds the type name.
    AddMembers(content, map, references);
    return map;
}

/// An error that already knows where in the tree it arose.
struct PlacedError {
    // Each step brings its own leading dot, so the path can follow the root's name directly.
    std::string path;
    std::string reason;
};

class Loader {
public:
    explicit Loader(ReferenceHook* references) : _references(references) {}

    // The order of the tests matters. Records come first because an empty list or map leaves them
    // as they are but clears a container. Leaves come before the null test, so null is written to
    // them like any other value. The test for null and empty precedes the remaining kinds, so an
    // empty list can clear a map without ever being read as one.
    void Load(TypedPointer instance, const Value& value) const {
        const Type& type = instance.GetType();
        if (type.Kind() == TypeKind::Record) {
            LoadRecord(instance, value);
        } else if (type.Kind() == TypeKind::Enum && value.IsList()) {
            LoadFlags(instance, value.AsList());
        } else if (type.IsLeaf()) {
            instance.Write(value.Clone());
        } else if (value.IsNull() || IsEmptyContainer(type, value)) {
            instance.Clear();
        } else if (type.Kind() == TypeKind::Reference) {
            LoadReference(instance, value);
        } else if (type.Kind() == TypeKind::Map) {
            LoadMap(instance, value.AsMap());
        } else if (type.IsContainer()) {
            LoadSequence(instance, value.AsList());
        } else {
            // What remains holds a single content. It is built completely before it replaces the
            // old one, so an error on the way leaves the old content in place.
            instance.SetContent(Make(ClassNamedIn(value, *type.Element()), value));
        }
    }

private:
    static bool IsEmpty(const Value& value) {
        return (value.IsList() && value.AsList().empty()) || (value.IsMap() && value.AsMap().IsEmpty());
    }

    static bool IsEmptyContainer(const Type& type, const Value& value) { return type.IsContainer() && IsEmpty(value); }

    // Without a type name the declared class is used. A named class must be the declared one or
    // derive from it, as the holder could not refer to its instance otherwise.
    static const Type& ClassNamedIn(const Value& value, const Type& declared) {
        const Value& name = value[TYPE_KEY];
        if (name.IsNull()) {
            return declared;
        }
        const Type* named = Type::Find(name.AsText());
        if (!named || !named->IsA(declared)) {
            throw FormatError(fmt::format("'{}' is not a kind of {}.", name.AsText(), declared.UniqueName()));
        }
        return *named;
    }

    /// Runs `load`, and adds `step` to the path of whatever goes wrong in it.
    template <class Step, class LoadPart>
    static void Within(const Step& step, const LoadPart& load) {
        // The innermost call turns an `Error` into a `PlacedError`, and each outer call puts its
        // step in front of that same object before passing it on. If item 2 of member `lanes`
        // fails, the path is first ".2", then ".lanes.2". `PlacedError` does not derive from
        // `Error`, so the reason is wrapped only once.
        try {
            load();
        } catch (PlacedError& error) {
            error.path = fmt::format(".{}{}", step, error.path);
            throw;
        } catch (const Error& error) {
            throw PlacedError{fmt::format(".{}", step), error.what()};
        }
    }

    Boxed Make(const Type& type, const Value& value) const {
        Boxed instance = type.Create();
        Load(instance, value);
        return instance;
    }

    void LoadMember(const Member& member, TypedPointer record, const Value& value) const {
        // The setter runs inside `Within` too, so an error it throws also carries the member's
        // name.
        Within(member.Name(), [&] { Change(member, record, [&](TypedPointer slot) { Load(slot, value); }); });
    }

    void LoadRecord(TypedPointer record, const Value& value) const {
        const Type& type = record.GetType();
        // An empty list and an empty map both name no members, whether or not the record is
        // `Positional`.
        if (IsEmpty(value)) {
            return;
        }
        if (value.IsList() && type.FindMark<Positional>()) {
            return LoadByPosition(record, value.AsList());
        }
        // Names are checked before the first member is set, so an unknown name leaves this record
        // untouched. The type name is let through, because `AddMembers` output for a derived class
        // carries it beside the members.
        for (const auto& [name, entry] : value.AsMap()) {
            const Member* member = type.FindMember(name);
            if (name != TYPE_KEY && !(member && IsLoadable(*member))) {
                throw FormatError(fmt::format("{} has no member '{}' that can be set.", type.UniqueName(), name));
            }
        }
        for (const Member* member : type.Members()) {
            if (const Value* entry = value.AsMap().Find(member->Name()); entry && IsLoadable(*member)) {
                LoadMember(*member, record, *entry);
            }
        }
    }

    // With three members, two parts set the first two and leave the third as it is; four parts
    // throw before anything is set.
    void LoadByPosition(TypedPointer record, const ValueList& parts) const {
        const auto members = record.GetType().Members();
        if (parts.size() > members.size()) {
            throw FormatError(fmt::format("{} has only {} parts.", record.GetType().UniqueName(), members.size()));
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            LoadMember(*members[i], record, parts[i]);
        }
    }

    // Names must match in case. Flags worth 1 and 2 combine to 3, and an empty list writes 0.
    static void LoadFlags(TypedPointer flags, const ValueList& names) {
        int combined = 0;
        for (const Value& name : names) {
            combined |= flags.GetType().Enumeration()->Parse(name.AsText(), false);
        }
        flags.Write(combined);
    }

    // `Load` has already cleared the reference for a null, so `Resolve` never sees one, and null
    // loads even without a hook.
    void LoadReference(TypedPointer reference, const Value& spelling) const {
        if (!_references) {
            throw FormatError("A reference cannot be resolved here.");
        }
        reference.Refer(_references->Resolve(*reference.GetType().Element(), spelling));
    }

    void LoadSequence(TypedPointer sequence, const ValueList& items) const {
        // The list replaces the old items instead of adding to them. If an item fails, those
        // before it remain.
        sequence.Clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            Within(i, [&] { sequence.Add(Make(*sequence.GetType().Element(), items[i])); });
        }
    }

    void LoadMap(TypedPointer map, const ValueMap& entries) const {
        const Type& keyType = *map.GetType().Key();
        map.Clear();
        for (const auto& [key, entry] : entries) {
            // The key is loaded like any other instance, so an enumeration key may be given by
            // name. An error in either the key or its entry is reported under the key's text.
            Within(key,
                   [&] { map.Add(Make(keyType, KeyFromText(keyType, key)), Make(*map.GetType().Element(), entry)); });
        }
    }

    ReferenceHook* _references;
};

// An empty original gives an empty result, which `CopyDescribed` tests to tell a holder without
// content. Otherwise the copy has the original's own type, so a derived record stays derived.
Boxed MakeCopy(TypedPointer original, ReferenceRemap* references) {
    if (!original) {
        return {};
    }
    Boxed copy = original.GetType().Create();
    CopyDescribed(original, copy, references);
    return copy;
}

void CopyMembers(TypedPointer from, TypedPointer to, ReferenceRemap* references) {
    for (const Member* member : from.GetType().Members()) {
        if (!IsSaved(*member)) {
            continue;
        }
        // A property is copied into a value of its own and set once as a whole. A field is copied
        // in place, since `Get` borrows the storage on both sides.
        if (member->IsProperty()) {
            member->Set(to, MakeCopy(member->Get(from), references));
        } else {
            CopyDescribed(member->Get(from), member->Get(to), references);
        }
    }
}

}  // namespace

Value ReferenceHook::Spell(const Object&) {
    return {};
}

Value ToValue(TypedPointer instance, ReferenceHook* references) {
    ValueMap map;
    ValueList list;
    switch (instance.GetType().Kind()) {
        case TypeKind::Record:
            AddMembers(instance, map, references);
            return map;
        case TypeKind::Map:
            instance.ForEach(
                [&](TypedPointer key, TypedPointer item) { map.Set(KeyToText(key), ToValue(item, references)); });
            return map;
        case TypeKind::List:
        case TypeKind::Set:
            instance.ForEach([&](TypedPointer, TypedPointer item) { list.push_back(ToValue(item, references)); });
            return list;
        case TypeKind::Optional:
        case TypeKind::Shared:
            return HeldToValue(instance, references);
        case TypeKind::Reference: {
            // A handle that gives no object is written as null without asking the hook.
            const Object* object = instance.Handle().Get();
            return object && references ? references->Spell(*object) : Value();
        }
        default:
            return LeafToValue(instance).Clone();
    }
}

void FromValue(TypedPointer instance, const Value& value, ReferenceHook* references) {
    const std::string& root = instance.GetType().UniqueName();
    try {
        Loader(references).Load(instance, value);
    } catch (const PlacedError& error) {
        throw FormatError(fmt::format("{}{}: {}", root, error.path, error.reason));
    } catch (const Error& error) {
        throw FormatError(fmt::format("{}: {}", root, error.what()));
    }
}

void CopyDescribed(TypedPointer from, TypedPointer to, ReferenceRemap* references) {
    const Type& type = from.GetType();
    if (type != to.GetType()) {
        throw InvalidCastError(fmt::format("A {} is not a {}.", type.UniqueName(), to.GetType().UniqueName()));
    }
    // A live reference goes to the remap before the type's own copy operation can repeat it
    // unchanged. Without a remap, or with a dead handle, it falls through to the cases below.
    if (type.Kind() == TypeKind::Reference && references && from.Handle().IsAlive()) {
        to.Refer(references->Remap(*from.Handle().Get()));
    } else if (type.Operations().copy) {
        // A type with a copy operation is copied whole by it; its members are not visited.
        type.Operations().copy(to.Address(), from.Address());
    } else if (type.Kind() == TypeKind::Record) {
        CopyMembers(from, to, references);
    } else if (type.Kind() == TypeKind::Tree) {
        to.Write(from.Read().Clone());
    } else if (type.IsContainer()) {
        to.Clear();
        from.ForEach([&](TypedPointer key, TypedPointer item) {
            to.Add(MakeCopy(key, references), MakeCopy(item, references));
        });
    } else if (const Boxed content = MakeCopy(from.Content(), references)) {
        to.SetContent(content);
    } else {
        // An empty source must also empty the target, or the target would keep its old content.
        to.Clear();
    }
}

}  // namespace engine
