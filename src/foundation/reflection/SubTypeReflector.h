#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "foundation/reflection/ReflectionWrapper.h"

namespace zemlin {

/// Finds the game's concrete subclasses of a class, or of any instance of a class template, given by its name.
class SubTypeReflector {
public:
    static std::vector<const Type*> GetSubTypes(const Type& typeT);
    static std::vector<const Type*> GetSubTypes(std::string_view templateName);

    template <class T>
    static std::vector<const Type*> GetSubTypes() {
        return GetSubTypes(TypeOf<T>());
    }

    static bool IsUnwantedAssembly(CodeModule module) { return module == CodeModule::Engine; }
    static bool IsCorrectType(const Type& type, const Type& classType);
    static bool IsCorrectType(const Type& type, std::string_view templateName);
    static bool IsSubclassOfGenericType(const Type& type, std::string_view templateName);
};

}  // namespace zemlin
