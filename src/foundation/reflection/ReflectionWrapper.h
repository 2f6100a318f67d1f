#pragma once

#include <optional>

#include "engine/reflect/Enum.h"
#include "engine/reflect/Type.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A member passes when the filter holds one of the first two flags that fits it, and one of the last two.
ENGINE_FLAGS(MemberFilter, Instance = 4, Static = 8, Public = 16, NonPublic = 32);

/// The two halves of the program, in load order.
ENGINE_ENUM(CodeModule, Engine, Game);

/// One way to make an instance of a type.
struct FoundConstructor {
    const Type* type;
    const TypeConstructor* withParameters;  ///< Null for the one that takes none.

    Boxed Invoke(std::span<const Boxed> arguments = {}) const;
};

/// The framework's view of the engine's type descriptions. It sees what a type describes, and nothing else.
class ReflectionWrapper {
public:
    static std::vector<Boxed> GetCustomAttributes(const Member& member, bool inherit);
    static std::vector<Boxed> GetCustomAttributes(const Type& type, bool inherit);
    static bool HasCustomAttributes(const Member& member, bool inherit);
    static bool HasCustomAttributes(const Type& type, bool inherit);

    /// Null if there is none; a type's may be inherited. Throws `InvalidOperationError` if there are two.
    template <class Mark, class MemberOrType>
    static const Mark* GetCustomAttribute(const MemberOrType& marked) {
        return static_cast<const Mark*>(FindOnlyMark(marked, typeid(Mark)));
    }

    /// The described methods are the named handlers, which belong to an instance and which anyone may call.
    static const NamedHandler* GetMethod(const Type& type, std::string_view name, MemberFilter filter);

    /// The public constructor with exactly these parameters.
    static std::optional<FoundConstructor> GetConstructor(const Type& type,
                                                          const std::vector<const Type*>& parameterTypes = {});
    static std::vector<FoundConstructor> GetConstructors(const Type& type, MemberFilter filter);

    /// An instance whose described fields are all zero or empty. Some constructor has to run first, so the type needs
    /// one that is described or takes no arguments.
    static Boxed GetUninitializedObject(const Type& type);

    /// The parent itself included.
    static std::vector<const Type*> GetDerivedTypes(const Type& parent);
    /// Interfaces do not count.
    static bool DerivesFrom(const Type& type, const Type& parent);

    /// The type's own fields, and the public instance fields that it inherits.
    static std::vector<const Member*> GetFields(const Type& type, MemberFilter filter);
    /// The fields of the type and of all its bases, the root's first.
    static std::vector<const Member*> GetFieldsForTree(const Type& type, MemberFilter filter);

    /// Throws `ArgumentError` for an instance of a template: ask for those by the template's name.
    static const Type* GetInterface(const Type& type, const Type& interface);
    /// A container is its own "List", "Set" or "Map" interface.
    static const Type* GetInterface(const Type& type, std::string_view templateName);

    static bool IsGenericType(const Type& type) { return !type.TemplateName().empty(); }
    static std::vector<const Type*> GetGenericArguments(const Type& type) { return type.TemplateArguments(); }
    static bool IsPrimitive(const Type& type) { return type.IsPrimitive(); }
    static bool IsAbstract(const Type& type) { return type.IsAbstract(); }
    static bool IsEnum(const Type& type) { return type.Kind() == TypeKind::Enum; }
    static const Type* GetBaseType(const Type& type) { return type.Base(); }

    /// Numbers, times, GUIDs, enumerations, optionals and the small math records.
    static bool IsValueType(const Type& type);

    static CodeModule GetAssembly(const Type& type);
    static std::vector<const Type*> GetTypes(CodeModule module);

private:
    static const void* FindOnlyMark(const Member& member, const std::type_info& markType);
    static const void* FindOnlyMark(const Type& type, const std::type_info& markType);
};

}  // namespace zemlin
