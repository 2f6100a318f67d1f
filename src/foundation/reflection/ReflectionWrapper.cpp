/*
 * Answers questions about types, members, marks and constructors from the engine's type
 * descriptions, and creates instances through them. Nothing is cached: each call walks the
 * descriptions again, and type listings start from Type::All. Questions about inheritance follow
 * Base from a type up to its root. Member, method and constructor queries share one filter test,
 * and the lookups for a single mark share one uniqueness check.
 */
#include "foundation/reflection/ReflectionWrapper.h"

#include <algorithm>

#include "engine/runtime/Errors.h"

namespace zemlin {

namespace {

// Both halves must match. Instance with Public is 4 + 16 = 20, which admits a public instance
// member but no static one, as 20 has no bit 8. A filter of Public alone admits nothing.
bool Passes(MemberFilter filter, bool isStatic, bool isPublic) {
    return HasAnyFlag(filter, isStatic ? MemberFilter::Static : MemberFilter::Instance) &&
           HasAnyFlag(filter, isPublic ? MemberFilter::Public : MemberFilter::NonPublic);
}

// Marks are counted by whether they can be viewed as the wanted type, and the count comes before
// Find so that an ambiguous request throws instead of picking one. No match gives null.
const void* OnlyMarkOf(const MarkList& marks, const std::type_info& markType) {
    if (std::ranges::count_if(marks.All(), [&](const Boxed& mark) { return mark.As(markType) != nullptr; }) > 1) {
        throw InvalidOperationError("More than one mark is a " + Type::Of(markType).Name() + ".");
    }
    return marks.Find(markType);
}

// Creates without arguments where possible. Otherwise it takes the first described constructor and
// builds each argument the same way, so the recursion ends at types that can be created without
// arguments or describe no constructor.
Boxed CreateAnyhow(const Type& type) {
    if (type.CanCreate() || type.Constructors().empty()) {
        return type.Create();
    }
    const TypeConstructor& constructor = type.Constructors().front();
    std::vector<Boxed> arguments;
    for (const auto& parameter : constructor.parameters) {
        arguments.push_back(CreateAnyhow(parameter.type()));
    }
    return type.Create(constructor, arguments);
}

// A record is cleared field by field, down through nested records, and anything else is reset
// whole. Properties are skipped, so no getter or setter runs here.
void Zero(TypedPointer instance) {
    if (instance.GetType().Kind() != TypeKind::Record) {
        return instance.Reset();
    }
    for (const Member* member : instance.GetType().Members()) {
        if (!member->IsProperty()) {
            Zero(member->Get(instance));
        }
    }
}

}  // namespace

// Without a described constructor the arguments are ignored.
Boxed FoundConstructor::Invoke(std::span<const Boxed> arguments) const {
    return withParameters ? type->Create(*withParameters, arguments) : type->Create();
}

// A member overrides nothing, so it has no marks to inherit.
std::vector<Boxed> ReflectionWrapper::GetCustomAttributes(const Member& member, bool) {
    return {member.Marks().All().begin(), member.Marks().All().end()};
}

// The type's own marks come first, then those of each base up to the root. Without inherit the
// loop ends after the first level.
std::vector<Boxed> ReflectionWrapper::GetCustomAttributes(const Type& type, bool inherit) {
    std::vector<Boxed> marks;
    for (const Type* level = &type; level; level = inherit ? level->Base() : nullptr) {
        marks.insert(marks.end(), level->Marks().All().begin(), level->Marks().All().end());
    }
    return marks;
}

bool ReflectionWrapper::HasCustomAttributes(const Member& member, bool inherit) {
    return !GetCustomAttributes(member, inherit).empty();
}

bool ReflectionWrapper::HasCustomAttributes(const Type& type, bool inherit) {
    return !GetCustomAttributes(type, inherit).empty();
}

const void* ReflectionWrapper::FindOnlyMark(const Member& member, const std::type_info& markType) {
    return OnlyMarkOf(member.Marks(), markType);
}

// The nearest level that has such a mark wins, and uniqueness is checked per level. One on the
// type and one on its base is therefore no conflict: the type's own is returned and the base is
// not looked at.
const void* ReflectionWrapper::FindOnlyMark(const Type& type, const std::type_info& markType) {
    const void* own = OnlyMarkOf(type.Marks(), markType);
    return own || !type.Base() ? own : FindOnlyMark(*type.Base(), markType);
}

// Handlers are treated as public instance members, so a filter lacking either Instance or Public
// gives null whatever the name.
const NamedHandler* ReflectionWrapper::GetMethod(const Type& type, std::string_view name, MemberFilter filter) {
    return Passes(filter, false, true) ? type.FindHandler(name) : nullptr;
}

std::optional<FoundConstructor> ReflectionWrapper::GetConstructor(const Type& type,
                                                                  const std::vector<const Type*>& parameterTypes) {
    // For an empty list the public default constructor takes precedence. If there is none, the
    // loop below can still match a described constructor without parameters.
    if (parameterTypes.empty() && type.HasPublicDefaultConstructor()) {
        return FoundConstructor{&type, nullptr};
    }
    const auto typeOf = [](const TypeConstructor::Parameter& parameter) { return &parameter.type(); };
    for (const TypeConstructor& constructor : type.Constructors()) {
        // Types are compared by address, and their number and order must agree: (A, B) does not
        // match (B, A).
        if (std::ranges::equal(constructor.parameters, parameterTypes, {}, typeOf)) {
            return FoundConstructor{&type, &constructor};
        }
    }
    return std::nullopt;
}

std::vector<FoundConstructor> ReflectionWrapper::GetConstructors(const Type& type, MemberFilter filter) {
    std::vector<FoundConstructor> found;
    // The default constructor is listed as public or non-public according to the type, while the
    // described ones below all count as public. The filter needs Instance in either case.
    if (type.CanCreate() && Passes(filter, false, type.HasPublicDefaultConstructor())) {
        found.push_back({&type, nullptr});
    }
    if (Passes(filter, false, true)) {
        for (const TypeConstructor& constructor : type.Constructors()) {
            found.push_back({&type, &constructor});
        }
    }
    return found;
}

// The order matters: a constructor may fill fields with defaults, and clearing afterwards wipes
// them.
Boxed ReflectionWrapper::GetUninitializedObject(const Type& type) {
    Boxed instance = CreateAnyhow(type);
    Zero(instance);
    return instance;
}

std::vector<const Type*> ReflectionWrapper::GetDerivedTypes(const Type& parent) {
    std::vector<const Type*> types = Type::All();
    std::erase_if(types, [&](const Type* type) { return !DerivesFrom(*type, parent); });
    // Engine types come before game types, following the order of CodeModule. The sort is stable,
    // so within each module the order of Type::All remains.
    std::ranges::stable_sort(types, {}, [](const Type* type) { return GetAssembly(*type); });
    return types;
}

bool ReflectionWrapper::DerivesFrom(const Type& type, const Type& parent) {
    return type == parent || (type.Base() && DerivesFrom(*type.Base(), parent));
}

std::vector<const Member*> ReflectionWrapper::GetFields(const Type& type, MemberFilter filter) {
    std::vector<const Member*> fields = GetFieldsForTree(type, filter);
    // The tree also holds the bases' static and non-public fields. They are dropped here, while
    // the type's own fields stay whatever their access.
    std::erase_if(fields, [&](const Member* field) {
        return field->DeclaringType() != type && (field->IsStatic() || !field->IsPublic());
    });
    return fields;
}

// The bases are collected first by recursion, which puts the root's fields at the front. The test
// on the declaring type adds a field only at the level that declares it, so one that is also
// listed further down does not appear twice.
std::vector<const Member*> ReflectionWrapper::GetFieldsForTree(const Type& type, MemberFilter filter) {
    std::vector<const Member*> fields =
        type.Base() ? GetFieldsForTree(*type.Base(), filter) : std::vector<const Member*>();
    for (const auto members : {type.Members(), type.StaticFields()}) {
        std::ranges::copy_if(members, std::back_inserter(fields), [&](const Member* member) {
            return member->DeclaringType() == type && !member->IsProperty() &&
                   Passes(filter, member->IsStatic(), member->IsPublic());
        });
    }
    return fields;
}

// IsA alone would also accept the type itself and its base classes, so whatever lies on the base
// chain is ruled out and gives null.
const Type* ReflectionWrapper::GetInterface(const Type& type, const Type& interface) {
    if (IsGenericType(interface)) {
        throw ArgumentError("Closed generic interface types are not supported by GetInterface.");
    }
    return type.IsA(interface) && !DerivesFrom(type, interface) ? &interface : nullptr;
}

// The container test comes first, so a container asked for its own template name answers with
// itself. Otherwise the first interface made from that template is returned, or null.
const Type* ReflectionWrapper::GetInterface(const Type& type, std::string_view templateName) {
    if (type.IsContainer() && type.TemplateName() == templateName) {
        return &type;
    }
    const auto found = std::ranges::find(type.Interfaces(), templateName, &Type::TemplateName);
    return found != type.Interfaces().end() ? *found : nullptr;
}

// Beyond the listed kinds, a type counts as a value if it is primitive or carries the Positional
// mark. Other records count as classes, which SubTypeReflector relies on.
bool ReflectionWrapper::IsValueType(const Type& type) {
    switch (type.Kind()) {
        case TypeKind::Date:
        case TypeKind::DateWithOffset:
        case TypeKind::Span:
        case TypeKind::Guid:
        case TypeKind::Enum:
        case TypeKind::Optional:
            return true;
        default:
            return type.IsPrimitive() || type.Marks().Has<Positional>();
    }
}

CodeModule ReflectionWrapper::GetAssembly(const Type& type) {
    return type.BelongsToEngine() ? CodeModule::Engine : CodeModule::Game;
}

std::vector<const Type*> ReflectionWrapper::GetTypes(CodeModule module) {
    std::vector<const Type*> types = Type::All();
    std::erase_if(types, [&](const Type* type) { return GetAssembly(*type) != module; });
    return types;
}

}  // namespace zemlin
