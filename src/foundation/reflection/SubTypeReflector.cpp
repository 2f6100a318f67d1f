/*
 * Filters the list of all types down to the game's concrete classes below a given parent. Both
 * public searches share one filter, and the kind of parent, a type or a template name, selects the
 * matching test. Results keep the order of Type::All.
 */
#include "foundation/reflection/SubTypeReflector.h"

#include "engine/runtime/Errors.h"

namespace zemlin {

namespace {

bool IsClass(const Type& type) {
    return !ReflectionWrapper::IsValueType(type);
}

template <class Parent>
std::vector<const Type*> FindSubTypes(const Parent& parent) {
    std::vector<const Type*> types = Type::All();
    std::erase_if(types, [&](const Type* type) {
        return SubTypeReflector::IsUnwantedAssembly(ReflectionWrapper::GetAssembly(*type)) ||
               !SubTypeReflector::IsCorrectType(*type, parent);
    });
    return types;
}

}  // namespace

// A value type as parent throws. The search by template name has no such check, and a name that
// matches no base gives an empty list.
std::vector<const Type*> SubTypeReflector::GetSubTypes(const Type& typeT) {
    if (!IsClass(typeT)) {
        throw ArgumentError("Given type must be a class.", "typeT");
    }
    return FindSubTypes(typeT);
}

std::vector<const Type*> SubTypeReflector::GetSubTypes(std::string_view templateName) {
    return FindSubTypes(templateName);
}

bool SubTypeReflector::IsCorrectType(const Type& type, const Type& classType) {
    // DerivesFrom also accepts the class itself, hence the separate inequality test.
    return IsClass(type) && !type.IsAbstract() && type != classType && ReflectionWrapper::DerivesFrom(type, classType);
}

bool SubTypeReflector::IsCorrectType(const Type& type, std::string_view templateName) {
    return IsClass(type) && !type.IsAbstract() && IsSubclassOfGenericType(type, templateName);
}

bool SubTypeReflector::IsSubclassOfGenericType(const Type& type, std::string_view templateName) {
    // The walk starts at the base, so a type that is itself an instance of the template does not
    // count.
    for (const Type* base = type.Base(); base; base = base->Base()) {
        if (base->TemplateName() == templateName) {
            return true;
        }
    }
    return false;
}

}  // namespace zemlin
