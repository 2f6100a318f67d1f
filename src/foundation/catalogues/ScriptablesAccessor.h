#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Fills the public static `Ref` fields of a class with the loaded assets that have their names. The class says which
/// types of asset with a `TypeListAttribute`.
class ScriptablesAccessor {
public:
    /// For each type of asset, once its fields are filled.
    static Event<const Type&> OnUpdatedFields;

    static bool CanUpdateFields(const Type& holder);
    static void UpdateFields(const Type& holder);
};

class AssetVerificationHelper {
public:
    /// Logs an error for each public static field that is empty.
    static void VerifyAssetFields(const Type& holder);

    template <class T>
    static void VerifyAssetFields() {
        VerifyAssetFields(TypeOf<T>());
    }
};

// Marks for editing tools; the game does not read them.

struct ScriptablesPopupAttribute {
    const engine::Type* Type = nullptr;
    std::string Namespace;
    std::string PathContains;
    bool HasNoneOption = true;
};

struct ScriptablesSafeDeleteAttribute {
    bool IsEnabled = true;
};

struct ScriptablesUniqueNameAttribute {
    bool IsEnabled = true;
};

}  // namespace zemlin
